#pragma once

#include "content/tables.h"
#include "playtest/driver.h"

#include <nlohmann/json.hpp>

namespace posy::content {

/// The whole game, started on the settled save. It fails if anything is logged.
class SettledGame : public ::testing::Test {
protected:
    void SetUp() override {
        driver.RunScript(ProjectFolder() / "tests/saves/settled.inc");
        driver.session.Start();
    }
    void TearDown() override { EXPECT_THAT(driver.session.log.Take(), ::testing::IsEmpty()); }
    /// Runs lines of a play script, each as the driver takes it.
    void Play(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines)
            driver.Execute(line);
    }

    Driver driver;
};

} // namespace posy::content

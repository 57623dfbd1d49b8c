#pragma once

#include "content/tables.h"
#include "playtest/driver.h"

namespace posy::content {

/// The whole game, started on the settled save. It fails if anything is logged.
class SettledGame : public ::testing::Test {
protected:
    void SetUp() override {
        driver.RunScript(ProjectFolder() / "tests/saves/settled.inc");
        driver.session.Start();
    }
    void TearDown() override { EXPECT_THAT(driver.session.log.Take(), ::testing::IsEmpty()); }

    Driver driver;
};

} // namespace posy::content

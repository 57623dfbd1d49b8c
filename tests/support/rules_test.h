#pragma once

#include "support/device_test.h"

namespace posy {

/// A test of the game's rules, with no scene, on the small tables of tests/fixtures/Config. The game is not running
/// at first: set the clock, entries and tables, then `Launch`.
class RulesTest : public DeviceTest {
protected:
    void SetUp() override;

    /// Uses these rows in place of a fixture table, from the next launch on.
    void SetTable(const std::string& name, std::string rows) { m_tables["Config/" + name] = std::move(rows); }

    /// Starts every manager and timer from the save file.
    void Launch();
    void Quit() { device.Quit(); }
    /// Quits, lets time pass (or go backwards), and launches again.
    void Restart(double secondsAway = 0);

private:
    NameMap<std::string> m_tables;
};

} // namespace posy

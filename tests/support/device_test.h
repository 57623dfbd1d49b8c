#pragma once

#include "runtime/core/log.h"
#include "runtime/host/simulated_device.h"

#include <gmock/gmock.h>

#include <deque>

namespace posy {

/// A random source whose next whole numbers a test can dictate.
class ScriptedRandom : public Random {
public:
    int Int(int low, int high) override;

    std::deque<int> rolls;
};

/// A test on a simulated device, with a real save file and an empty context. It fails if an error is logged that
/// it does not take from `log`.
class DeviceTest : public ::testing::Test {
protected:
    DeviceTest();
    void SetUp() override { device.Boot(); }
    void TearDown() override;

    /// "2031-03-10-12-00-00", which is also where the clock starts.
    void SetClock(std::string_view moment);
    void Wait(double seconds) { device.Wait(seconds); }
    void Pause(double seconds) { device.Pause(seconds); }
    /// The results of the next calls of `RandomRange(int, int)`.
    void Roll(std::initializer_list<int> rolls);

    void SetEntry(const std::string& key, int value) { device.Store().Set(key, std::int64_t{value}); }
    void SetEntry(const std::string& key, std::string value) { device.Store().Set(key, std::move(value)); }
    /// A saved entry of either kind as text, or "<none>".
    std::string Entry(const std::string& key);

    LogCapture log;
    SimulatedDevice device;
};

} // namespace posy

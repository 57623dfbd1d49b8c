/*
 * Gives tests dictated random numbers, a clock set from text and a view of saved entries, and
 * fails a test that leaves a logged error untaken.
 */
#include "support/device_test.h"

#include <fmt/format.h>

namespace posy {

int ScriptedRandom::Int(int low, int high) {
    if (rolls.empty())
        return Random::Int(low, high);
    const int roll = rolls.front();
    rolls.pop_front();
    // The upper end is exclusive, but an empty range such as 5..5 still accepts its lower end, 5.
    EXPECT_TRUE(roll >= low && roll < std::max(high, low + 1)) << roll << " cannot come from " << low << ".." << high;
    return roll;
}

DeviceTest::DeviceTest() {
    device.random = std::make_unique<ScriptedRandom>();
}

void DeviceTest::TearDown() {
    if (log.HasError())
        ADD_FAILURE() << "An error was logged: " << ::testing::PrintToString(log.Take());
}

void DeviceTest::SetClock(std::string_view moment) {
    device.clock.Set(DateTime::ParseMoment(moment).value());
}

void DeviceTest::Roll(std::initializer_list<int> rolls) {
    // Replaces whatever is left of earlier rolls.
    static_cast<ScriptedRandom&>(*device.random).rolls = rolls;
}

std::string DeviceTest::Entry(const std::string& key) {
    const PreferenceStore::Value* value = device.Store().Find(key);
    return value ? std::visit([](const auto& held) { return fmt::format("{}", held); }, *value) : "<none>";
}

} // namespace posy

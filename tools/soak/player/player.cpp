/*
 * Keeps the player's memory: how often each feature has worked, and on which day each habit was
 * last asked about. Chores report through `Did`, and the counts then show which features were
 * never used.
 */
#include "soak/player/player.h"

#include "economy/rules/player_mgr.h"
#include "runtime/core/date_time.h"
#include "tasks/rules/features/system_open_mgr.h"

namespace posy {
namespace {

// These must match the names that chores pass to `Did` letter for letter, or a used feature is
// still listed as unused.
constexpr const char* kFeatures[] = {
    "harvest",    "planting by tap", "planting by drag", "watering",  "hourglass",     "digging up",
    "new plot",   "sowing",          "new tray",         "lab",       "tray speed-up", "star",
    "bouquet",    "customer",        "turning away",     "desk",      "order",         "order box",
    "new orders", "market",          "main task",        "favour",    "daily task",    "milestone",
    "well",       "gold shop",       "energy shop",      "item shop", "trip",          "warehouse",
    "island run", "island find"};

} // namespace

void Player::Did(const std::string& feature, bool hadEffect) {
    // Throws before counting, so only touches that worked are counted.
    if (!hadEffect)
        throw PlayFailure(fmt::format("{}: the touch had no effect", feature));
    ++m_uses[feature];
}

int Player::TimesDone(const std::string& feature) const {
    return m_uses.contains(feature) ? m_uses.at(feature) : 0;
}

std::vector<std::string> Player::UnusedFeatures() const {
    std::vector<std::string> unused(std::begin(kFeatures), std::end(kFeatures));
    std::erase_if(unused, [this](const std::string& feature) { return m_uses.contains(feature); });
    return unused;
}

bool Player::FirstTimeToday(const std::string& habit) {
    const std::string today = DateTime::Now().DayText();
    // Stores today and compares it with the day stored before. A second call on the same day
    // returns false, even if the caller did nothing after the first.
    return std::exchange(m_lastDayOfHabit[habit], today) != today;
}

bool IsOpen(SystemTypeEnum feature) {
    return SystemOpenMgr::Inst().IsSystemOpened(feature);
}

int Level() {
    return PlayerMgr::Inst().PlayerLv();
}

} // namespace posy

/*
 * Turns elapsed time into units for a store. Loading and ticking both end in CatchUp, which pays
 * for whole intervals up to the free room and then either starts the next interval or goes idle.
 * The running count and the saved start are set together, so time spent closed is measured like
 * time spent playing.
 */
#include "economy/rules/refill_timer.h"

#include "framework/data/save_data_mgr.h"

#include <algorithm>
#include <cmath>

namespace posy {

void RefillTimer::InitData(std::string itemName, int itemId) {
    BaseTimerItem::InitData(std::move(itemName), itemId);
    std::optional<DateTime> start;
    SaveDataMgr::Inst().Read(GetSaveKey(), "0", [&](SavedString& saved) { start = saved.Moment(); });
    // A start in the future means that the clock was set back: the interval begins again.
    if (start)
        CatchUp(std::max(0.0, DateTime::Now().SecondsSince(*start)));
}

void RefillTimer::OnTimeUpdate(float passTime) {
    if (!IsTimerUpdateRun())
        return;
    // The tick that ends the interval passes on a full interval plus the overshoot, so CatchUp
    // finds at least one whole interval.
    if (const double over = double{passTime} - GetTimerCurTimeFloatCount(); over >= 0)
        CatchUp(IntervalSeconds() + over);
    else
        BaseTimerItem::OnTimeUpdate(passTime);
}

// With an interval of 600, 1500 seconds and room for 5, it credits 2 units and starts an interval
// aged 300, if CarriedOver keeps the rest. With room for 2 or less it fills the store and stops.
// No room at all stops it without a credit.
void RefillTimer::CatchUp(double sinceStart) {
    const double intervals = std::floor(sinceStart / IntervalSeconds());
    const int room = std::max(0, Room());
    const bool fills = intervals >= room;
    if (fills)
        StopInterval();
    else
        StartInterval(CarriedOver(std::fmod(sinceStart, IntervalSeconds())));
    if (const int units = fills ? room : static_cast<int>(intervals); units > 0)
        Credit(units);
}

// The start is saved backdated by the age, so a later load counts those seconds too.
void RefillTimer::StartInterval(double age) {
    StartCount(IntervalSeconds() - age);
    SaveDataMgr::Inst().SetStringSaveData(GetSaveKey(), DateTime::Now().AddSeconds(-age).MomentText());
}

void RefillTimer::StopInterval() {
    StopCount();
    SaveDataMgr::Inst().SetStringSaveData(GetSaveKey(), "0");
}

} // namespace posy

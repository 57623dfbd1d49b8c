#pragma once

#include "framework/timers/base_timer_item.h"
#include "runtime/core/date_time.h"

namespace posy {

/// Fills a store by one unit for each interval until it is full, also while the game is paused or closed. It saves
/// when the running interval began, and "0" when idle.
class RefillTimer : public BaseTimerItem {
public:
    using BaseTimerItem::BaseTimerItem;

    /// Credits the intervals that have passed since the saved start. Without one, it stays idle.
    void InitData(std::string itemName, int itemId) override;
    void OnTimeUpdate(float passTime) override;

    /// Begins an interval that is already `age` seconds old.
    void StartInterval(double age = 0);

protected:
    virtual int IntervalSeconds() const = 0;
    /// The units that the store can still take; below 0 if it is overfull.
    virtual int Room() const = 0;
    virtual void Credit(int units) = 0;
    /// How much of the time beyond the last whole interval counts towards the next.
    virtual double CarriedOver(double seconds) const { return seconds; }

    void StopInterval();

private:
    void CatchUp(double sinceStart);
};

} // namespace posy

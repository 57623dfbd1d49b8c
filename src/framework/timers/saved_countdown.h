#pragma once

#include "framework/timers/base_timer_item.h"
#include "runtime/core/date_time.h"

#include <optional>

namespace posy {

/// A timer whose time also passes while the game is closed. It saves "<seconds>_<start>", and "0_0" when idle.
///
///     void InitData(std::string name, int id) override {
///         SavedCountdown::InitData(name, id);
///         if (IsOwnerBusy()) ResumeRun(); else DropStaleRun();
///     }
class SavedCountdown : public BaseTimerItem {
public:
    using BaseTimerItem::BaseTimerItem;

    /// Reads the saved run, and leaves it to the subclass to resume it.
    void InitData(std::string itemName, int itemId) override;

    /// Starts a run of `seconds` now, and saves it.
    void StartRun(int seconds);
    /// Stops without ending, and saves "0_0".
    void ClearRun();

    int GetRunSeconds() const { return m_nRunSeconds; }
    const std::optional<DateTime>& GetRunStart() const { return m_pRunStart; }
    /// The saved run could not be read, and was set aside.
    bool WasRunLost() const { return m_bRunLost; }

protected:
    /// Goes on with the saved run. One that has no start, or starts in the future, begins again in full; one that
    /// ran out while the game was closed gets its `OnTimeEndCall` at once.
    void ResumeRun();
    /// For an owner that knows how long its run is: if the saved run was lost, a whole new one starts.
    void ResumeOrStartRun(int seconds);
    /// Clears a saved run that the owner no longer has. Writes nothing if there is none.
    void DropStaleRun();
    /// Saves a run without touching the count.
    void SaveRun(int seconds, std::optional<DateTime> start);

private:
    int m_nRunSeconds = 0;
    std::optional<DateTime> m_pRunStart;
    bool m_bRunLost = false;
};

} // namespace posy

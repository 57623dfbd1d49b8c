#pragma once

#include "framework/timers/saved_countdown.h"
#include "tasks/rules/task_type.h"

namespace posy {

/// The cool-down of a branch, flower-order or market-order slot. Its id is the slot's save key, and it reports to
/// that slot's family through `TaskMgr`. One that ran out while the game was closed ends inside `InitData`, and
/// one whose saved run cannot be read ends at the first tick.
class TaskItemTimer : public SavedCountdown {
public:
    TaskItemTimer() : SavedCountdown(TimerItemType::EnumTaskItem) {}

    void InitData(std::string itemName, int itemId) override;
    void OnTimeEndCall() override;

    void StartTaskItemTimer(int cdTime) { StartRun(cdTime); }
    bool IsRunning() const { return IsTimerUpdateRun(); }
    /// Stops without telling the family.
    void ForceStopTimer() { ClearRun(); }
    /// Ends now, as if the time had run out.
    void SpeedUpCall() { OnTimeEndCall(); }

private:
    void OnTick() override;
    TaskTypeEnum GetTaskType() const;
};

} // namespace posy

#include "tasks/rules/task_item_timer.h"

#include "framework/data/common_mgr.h"
#include "tasks/rules/task_mgr.h"

namespace posy {

void TaskItemTimer::InitData(std::string itemName, int itemId) {
    SavedCountdown::InitData(std::move(itemName), itemId);
    // A lost run begins again as a never-written one, which has no time to wait: its end fills the slot.
    if (GetRunStart() || WasRunLost())
        ResumeRun();
}

void TaskItemTimer::OnTimeEndCall() {
    ClearRun();
    TaskMgr::Inst().OnTaskItemTimerEndCall(GetTaskType(), GetTimerId());
}

void TaskItemTimer::OnTick() {
    TaskMgr::Inst().OnTaskItemTimerUpdateCall(GetTaskType(), GetTimerCurTimeIntCount());
}

TaskTypeEnum TaskItemTimer::GetTaskType() const {
    constexpr int kIdsPerFamily = 1000;
    const auto isFrom = [id = GetTimerId()](int base) { return id >= base && id <= base + kIdsPerFamily; };
    if (isFrom(CommonMgr::BranchTaskSaveId))
        return TaskTypeEnum::BranchTask;
    if (isFrom(CommonMgr::FlowerOrderTaskFirstSaveId))
        return TaskTypeEnum::FlowerOrderTask;
    return isFrom(CommonMgr::MarketOrderSaveId) ? TaskTypeEnum::MarketOrderTask : TaskTypeEnum::None;
}

} // namespace posy

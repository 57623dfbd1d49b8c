#pragma once

#include "runtime/core/context.h"
#include "tasks/rules/families/task_center_family.h"

namespace posy {

enum class SystemTypeEnum;

/// Long goals that are claimed once for good. The list holds those not yet claimed, sorted by id at every change.
/// New rows are taken at start-up, when the feature opens and after a claim.
class DevelopTaskMgr : public Singleton<DevelopTaskMgr>, public TaskCenterFamily {
public:
    void InitData();

    void OnSystemOpenChangeTaskTake(SystemTypeEnum type);
    void OnDevelopSystemOpenCall() { openingShown(); }
    void OnDevelopTaskNeedConditionChangeCall(int taskIndex) { OnNeedChange(taskIndex); }
    /// Pays a listed task. Showing the reward is the caller's job.
    void OnDevelopTaskDoSubmit(TaskPtr task);

private:
    /// Returns whether it took the row.
    bool TakeIfNew(const SlottedRow& entry);
    /// Returns whether it took any row.
    bool ReJudgeTaskItemClassList();
    void OnDevelopTaskDataChangeCall();
};

} // namespace posy

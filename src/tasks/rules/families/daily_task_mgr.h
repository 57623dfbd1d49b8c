#pragma once

#include "framework/data/day_stamp.h"
#include "runtime/core/context.h"
#include "tasks/rules/families/task_center_family.h"

namespace posy {

enum class SystemTypeEnum;

/// Tasks that start from nothing every day. The list is in table order, and keeps those that were claimed.
class DailyTaskMgr : public Singleton<DailyTaskMgr>, public TaskCenterFamily {
public:
    void InitData();
    void ResetSaveDataOnNewDay();

    void OnSystemOpenChangeTaskTake(SystemTypeEnum type);
    void OnDailyTaskSystemOpenCall() { openingShown(); }
    void OnDailyTaskNeedConditionChangeCall(int taskIndex) { OnNeedChange(taskIndex); }
    /// Pays one of today's tasks, once. Showing the reward is the caller's job.
    void OnDaylyTaskDoSubmit(TaskPtr task);

private:
    void SaveDay() const;
    void CreatNewTasks();
    void InitTasksBySaveData();

    DayStamp m_pLastOpenTime;
};

} // namespace posy

/*
 * Builds the day's task list and pays its entries. A saved date stamp decides at start-up whether
 * the list is restored or created anew, and the first opening of the feature and a new day both
 * create it anew. A paid task is not removed here, so the list keeps its length through the day.
 */
#include "tasks/rules/families/daily_task_mgr.h"

#include "framework/data/save_data_mgr.h"
#include "framework/platform/dot_data_mgr.h"
#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/rules/task_mgr.h"

#include <utility>

namespace posy {

void DailyTaskMgr::InitData() {
    m_bIsSystemOpen = SystemOpenMgr::Inst().IsSystemOpened(SystemTypeEnum::DailyTask);
    // While the feature is closed the stamp is neither read nor written; opening it later stamps
    // the day.
    if (!m_bIsSystemOpen)
        return;
    SaveDataMgr::Inst().Read(SaveDataDefine::DS_DailyTaskDateData, "0",
                             [this](SavedString& saved) { m_pLastOpenTime.Read(saved); });
    // Read before StampToday, which would otherwise hide that the stamp was old.
    const DayStamp::Age age = m_pLastOpenTime.GetAge();
    if (age != DayStamp::Age::Today) {
        m_pLastOpenTime.StampToday();
        SaveDay();
    }
    // Setting the clock back earns no new list.
    if (age == DayStamp::Age::Today || age == DayStamp::Age::Future)
        InitTasksBySaveData();
    else
        CreatNewTasks();
}

void DailyTaskMgr::ResetSaveDataOnNewDay() {
    m_pLastOpenTime.StampNewDay();
    SaveDay();
    CreatNewTasks();
}

void DailyTaskMgr::OnSystemOpenChangeTaskTake(SystemTypeEnum type) {
    // For the daily type this also sets the flag, and leaves if it was already set, so a repeated
    // event cannot replace a list in progress.
    if (type != SystemTypeEnum::DailyTask || std::exchange(m_bIsSystemOpen, true))
        return;
    m_pLastOpenTime.StampToday();
    SaveDay();
    CreatNewTasks();
}

void DailyTaskMgr::OnDaylyTaskDoSubmit(TaskPtr task) {
    if (!PayOnce(task))
        return;
    TaskMgr::Inst().ReportSubmitted(*task);
    listChanged();
    DotDataMgr::Inst().OnDailyTaskGetRewardCall(task->GetTaskTakeIndex());
}

void DailyTaskMgr::SaveDay() const {
    SaveDataMgr::Inst().SetStringSaveData(SaveDataDefine::DS_DailyTaskDateData, m_pLastOpenTime.Text());
}

void DailyTaskMgr::CreatNewTasks() {
    ClearList();
    for (const SlottedRow& entry : GetSlottedRows(TaskTypeEnum::DailyTask)) {
        // Conditions are judged when the list is created; a row that fails them is left out of it.
        if (IsTaskMeetTakeCondition(*entry.row))
            Take(entry);
    }
    listChanged();
}

void DailyTaskMgr::InitTasksBySaveData() {
    ClearList();
    for (const SlottedRow& entry : GetSlottedRows(TaskTypeEnum::DailyTask))
        Restore(entry);
}

} // namespace posy

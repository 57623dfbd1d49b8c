/*
 * Maintains the list of long-term tasks from the saved state of each table row. Taken rows are
 * restored, untaken ones are taken as soon as their conditions hold, and rows in another state are
 * passed over. A claim removes its task and looks for new rows before the list is sorted and
 * announced.
 */
#include "tasks/rules/families/develop_task_mgr.h"

#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/rules/task_mgr.h"

#include <algorithm>
#include <utility>

namespace posy {

void DevelopTaskMgr::InitData() {
    // A task taken earlier in start-up may have opened the feature, which listed tasks that are loaded again here.
    ClearList();
    m_bIsSystemOpen = SystemOpenMgr::Inst().IsSystemOpened(SystemTypeEnum::Develop);
    if (!m_bIsSystemOpen)
        return;
    for (const SlottedRow& entry : GetSlottedRows(TaskTypeEnum::DevelopTask)) {
        if (TaskMgr::Inst().GetTaskItemState(entry.row->ID) == TaskState::Taken)
            Restore(entry);
        else
            TakeIfNew(entry);
    }
}

void DevelopTaskMgr::OnSystemOpenChangeTaskTake(SystemTypeEnum type) {
    // The conditions run from left to right: the flag is set only for this feature, and the list
    // is announced only if a row was taken.
    if (type == SystemTypeEnum::Develop && !std::exchange(m_bIsSystemOpen, true) && ReJudgeTaskItemClassList())
        OnDevelopTaskDataChangeCall();
}

// The task is passed by value because std::erase moves the elements while comparing with it, and
// the report needs it after the removal.
void DevelopTaskMgr::OnDevelopTaskDoSubmit(TaskPtr task) {
    if (!PayOnce(task))
        return;
    std::erase(m_pTaskList, task);
    TaskMgr::Inst().ReportSubmitted(*task);
    ReJudgeTaskItemClassList();
    OnDevelopTaskDataChangeCall();
}

bool DevelopTaskMgr::TakeIfNew(const SlottedRow& entry) {
    if (TaskMgr::Inst().GetTaskItemState(entry.row->ID) != TaskState::NotTaken || !IsTaskMeetTakeCondition(*entry.row))
        return false;
    Take(entry);
    return true;
}

bool DevelopTaskMgr::ReJudgeTaskItemClassList() {
    bool tookAny = false;
    // The |= evaluates TakeIfNew for each row, even after one was taken; a short-circuiting ||
    // would stop at the first.
    for (const SlottedRow& entry : GetSlottedRows(TaskTypeEnum::DevelopTask))
        tookAny |= TakeIfNew(entry);
    return tookAny;
}

void DevelopTaskMgr::OnDevelopTaskDataChangeCall() {
    std::ranges::sort(m_pTaskList, {}, &TaskItemClass::GetTaskId);
    listChanged();
}

} // namespace posy

/*
 * Lists tasks that need no asking and lets each be paid once. Whether a task is claimed is not
 * kept in the list: it is the state that TaskMgr holds for the row, so a paid task stays listed. A
 * task takes progress while it is registered in its slot, which Take and Restore arrange and
 * PayOnce and ClearList undo.
 */
#include "tasks/rules/families/task_center_family.h"

#include "tasks/rules/task_item_class.h"
#include "tasks/rules/task_mgr.h"

#include <algorithm>

namespace posy {

bool TaskCenterFamily::IsClaimed(const TaskItemClass& task) {
    return IsRowClaimed(task.GetTaskItemData());
}

bool TaskCenterFamily::IsRowClaimed(const TaskItemData& row) {
    return TaskMgr::Inst().GetTaskItemState(row.ID) == TaskState::Submitted;
}

bool TaskCenterFamily::HasClaimableTask() const {
    return std::ranges::any_of(
        m_pTaskList, [](const TaskPtr& task) { return task->IsTaskMeetNeedCondition() && !IsClaimed(*task); });
}

bool TaskCenterFamily::IsTaskMeetTakeCondition(const TaskItemData& row) const {
    return m_bIsSystemOpen && TaskMgr::Inst().IsRowReached(row);
}

bool TaskCenterFamily::PayOnce(const TaskPtr& task) {
    if (std::ranges::find(m_pTaskList, task) == m_pTaskList.end() || IsClaimed(*task))
        return false;
    // Unregistered before the submission, so the slot no longer holds the task while the
    // submission runs.
    TaskSlot::Of(*task).Register(nullptr);
    task->OnDoTaskSubmit();
    return true;
}

void TaskCenterFamily::Take(const SlottedRow& entry) {
    // emplace_back returns the element just added, so the slot and the list share one task object.
    entry.slot.Register(m_pTaskList.emplace_back(entry.slot.Create(*entry.row)));
    TaskMgr::Inst().OnTaskItemTakeCall(entry.row->ID);
    // A daily row that was claimed on an earlier day is open again.
    TaskMgr::Inst().ResetTaskItemState(entry.row->ID, TaskState::Taken);
}

void TaskCenterFamily::Restore(const SlottedRow& entry) {
    const auto [task, wasEmptied] = entry.slot.Load(entry.row);
    // A slot that was emptied lists nothing, even if its row could be taken now.
    if (task) {
        m_pTaskList.push_back(task);
        if (!IsClaimed(*task))
            entry.slot.Register(task);
    } else if (!wasEmptied && IsTaskMeetTakeCondition(*entry.row)) {
        if (IsRowClaimed(*entry.row))
            m_pTaskList.push_back(entry.slot.Create(*entry.row));
        else
            Take(entry);
    }
}

void TaskCenterFamily::ClearList() {
    // The slots are found through the tasks, so this has to come before the list is cleared.
    for (const TaskPtr& task : m_pTaskList)
        TaskSlot::Of(*task).Register(nullptr);
    m_pTaskList.clear();
}

void TaskCenterFamily::OnNeedChange(int taskIndex) {
    if (const TaskPtr task = FindTaskByIndex(m_pTaskList, taskIndex)) {
        // Saved before the signal, so listeners run after the new progress is stored.
        TaskSlot::Of(*task).Save(task);
        needChanged(taskIndex);
    }
}

} // namespace posy

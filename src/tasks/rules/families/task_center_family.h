#pragma once

#include "runtime/core/signal.h"
#include "tasks/rules/task_slot.h"

namespace posy {

/// What the two tabs of the task centre have in common: a list of tasks, each row in a slot of its own, that are
/// taken without asking and claimed by the player.
class TaskCenterFamily {
public:
    const std::vector<TaskPtr>& GetTaskItemClassList() const { return m_pTaskList; }
    static bool IsClaimed(const TaskItemClass& task);
    static bool IsRowClaimed(const TaskItemData& row);
    /// Whether a task is met and not yet claimed: the rule of the red dots.
    bool HasClaimableTask() const;

    /// The list changed.
    Signal<> listChanged;
    /// The progress of the task with this take index changed.
    Signal<int> needChanged;
    /// The feature's opening has been shown, so its button may appear.
    Signal<> openingShown;

protected:
    bool IsTaskMeetTakeCondition(const TaskItemData& row) const;
    /// Stops and pays a task. False, with nothing paid, unless it is listed and not yet claimed.
    bool PayOnce(const TaskPtr& task);
    /// Lists a new task of the row, and takes it.
    void Take(const SlottedRow& entry);
    /// Lists the saved task, or takes a new one if the slot was never written. A row that was claimed stays claimed,
    /// even if its entry was lost: it is listed with a new one, and takes no progress.
    void Restore(const SlottedRow& entry);
    void ClearList();
    void OnNeedChange(int taskIndex);

    bool m_bIsSystemOpen = false;
    std::vector<TaskPtr> m_pTaskList;
};

} // namespace posy

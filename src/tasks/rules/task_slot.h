#pragma once

#include "tasks/rules/task_type.h"

#include <vector>

namespace posy {

struct TaskItemData;

/// One place for a task in a family. It names the task's saved entry and its place in `TaskMgr`'s registry.
struct TaskSlot {
    struct Loaded {
        TaskPtr task;
        /// With no task: the slot was saved as empty, rather than never written.
        bool wasEmptied = false;
    };

    TaskTypeEnum family = TaskTypeEnum::None;
    int index = 1; ///< From 1.

    static TaskSlot Of(const TaskItemClass& task);
    int GetSaveKey() const;
    bool operator==(const TaskSlot&) const = default;

    /// Builds a task for this slot and saves it.
    TaskPtr Create(const TaskItemData& row) const;
    /// Null is saved as "NoData".
    void Save(const TaskPtr& task) const;
    /// An entry that is broken, or holds a task that does not belong here, is rejected and counts as never written.
    /// A slot that is tied to one row passes it as `onlyRow`.
    Loaded Load(const TaskItemData* onlyRow = nullptr) const;
    /// From now on `task` receives the progress events; null stops them.
    void Register(TaskPtr task) const;
};

struct SlottedRow {
    TaskSlot slot;
    const TaskItemData* row = nullptr;
};

/// For a family in which every row has a slot of its own, numbered in table order.
std::vector<SlottedRow> GetSlottedRows(TaskTypeEnum family);
/// The first of `tasks` that sits in the slot `taskIndex`, or null.
TaskPtr FindTaskByIndex(const std::vector<TaskPtr>& tasks, int taskIndex);

} // namespace posy

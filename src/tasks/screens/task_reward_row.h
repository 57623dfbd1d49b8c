#pragma once

#include "framework/ui/widget.h"
#include "tasks/rules/task_type.h"

namespace posy {

/// Shows what a task pays in its children, each made from "Tasks/RewardCell". What finds no cell is still paid.
class TaskRewardRow : public Widget {
public:
    void InitWithTaskItemClass(const TaskItemClass& task) const;
};

/// Queues the popup that shows what a task pays. Paying is its family's job.
void ShowTaskRewardPopup(const TaskItemClass& task);

} // namespace posy

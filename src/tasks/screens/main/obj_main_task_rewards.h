#pragma once

#include "framework/ui/widget.h"
#include "tasks/rules/task_type.h"

namespace posy {

/// What a main task pays, in up to four cells on one row.
class ObjMainTaskRewards : public Widget {
public:
    void InitWithTaskItemClass(const TaskItemClass& task) const;
};

} // namespace posy

#pragma once

#include "framework/ui/pooled_list.h"
#include "tasks/screens/task_needs.h"

namespace posy {

/// One need of a task: its picture, its name and its count.
class MainTaskNeedItemTemplate : public Widget {
public:
    void SetItemData(const NeedEntry& entry) const;
    /// The room for its texts.
    void SetWidth(float width) const;
};

/// Shows a task's needs side by side, or its description. It does not follow later progress.
class ObjMainTaskNeedCondition : public Widget {
public:
    void InitWithTaskItemClass(const TaskItemClass& task);

private:
    PooledList<MainTaskNeedItemTemplate> m_pItemArr;
};

} // namespace posy

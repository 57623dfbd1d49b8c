#pragma once

#include "framework/ui/widget.h"
#include "tasks/rules/task_type.h"

namespace posy {

/// The HUD's button for favours. It shows the favour in hand, the videos still to watch, or the wait for the next.
class MenuBtnBranchTask : public Widget {
    void Bind() override;
    void RefreshBtnShowData() const;
    void ShowTask(const TaskItemClass& task) const;
    void ShowVideoTask(const TaskItemClass& task) const;
    void OnBtnBranchTaskClick() const;
};

} // namespace posy

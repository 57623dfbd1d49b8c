/*
 * Shows a favour's title with its item line, and moves the title to the middle of the two places
 * when that line is empty.
 */
#include "tasks/screens/branch/favour_name.h"

#include "tasks/rules/families/branch_task_mgr.h"
#include "tasks/rules/task_item_class.h"

namespace posy {

void FavourName::Bind() {
    // Show moves the title, so its laid-out place has to be kept first.
    m_titleAboveItem = Child("TextTaskTitle").Position();
    m_titleAlone = (m_titleAboveItem + Child("TextTaskItemName").Position()) / 2.f;
}

void FavourName::Show(const TaskItemClass& task) const {
    const std::string itemName = BranchTaskMgr::GetBranchConditionStrItemName(task);
    SetText("TextTaskTitle", task.GetTaskItemData().GetTaskName());
    SetText("TextTaskItemName", itemName);
    SetShown("TextTaskItemName", !itemName.empty());
    Child("TextTaskTitle").SetPosition(itemName.empty() ? m_titleAlone : m_titleAboveItem);
}

} // namespace posy

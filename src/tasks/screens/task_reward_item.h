#pragma once

#include "framework/ui/widget.h"
#include "tasks/rules/task_type.h"

namespace posy {

struct RewardItemStruct;

/// One thing that a task pays: its icon and its count.
class TaskRewardItem : public Widget {
public:
    TaskRewardItem() = default;
    void ShowRewardItemData(const RewardItemStruct& reward) const;

protected:
    TaskRewardItem(std::string_view iconPath, std::string_view countPath)
        : m_sIconPath(iconPath), m_sCountPath(countPath) {}

private:
    std::string_view m_sIconPath = "ImgItemIcon";
    std::string_view m_sCountPath = "TextItemNum";
};

/// The larger cell of the bubble beside a main task's card.
class MainTaskRewardItem : public TaskRewardItem {
public:
    MainTaskRewardItem() : TaskRewardItem("ImgRewardTag", "TextRewardNum") {}
};

/// Fills the cells among the children of `holder`, and hides the spare ones. What finds no cell is still paid.
/// Answers how many cells it filled: the first ones.
std::size_t ShowTaskRewards(const Object& holder, const TaskItemClass& task);

/// Queues the popup that shows what a task pays. Paying is its family's job.
void ShowTaskRewardPopup(const TaskItemClass& task);

} // namespace posy

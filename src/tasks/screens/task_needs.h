#pragma once

#include "tasks/rules/conditions/task_condition.h"
#include "tasks/rules/task_type.h"

#include <string>
#include <vector>

namespace posy {

class Object;

/// One thing that a task asks for, as the player reads it.
struct NeedEntry {
    std::string icon;
    std::string name;
    std::string count;
    int starLv = 0;     ///< Above 0: a star badge on the icon.
    int vaseGoodId = 0; ///< Above 0: this bouquet is drawn in place of an icon.
};

/// A need has entries, or else is told in one line.
struct TaskNeeds {
    std::vector<NeedEntry> entries;
    std::string description;
};

TaskNeeds GetTaskNeeds(const TaskItemClass& task);
/// The row's description, with the number that a star-up task needs filled in.
std::string GetTaskDescription(const TaskItemClass& task);
/// One count for any task: that of its first item, or how many of its listed flowers are done.
TaskProgress GetTaskProgress(const TaskItemClass& task);
/// Whole percent, not capped; 0 where nothing is needed.
int GetProgressPercent(TaskProgress progress);
/// "2/5", the first number red while it is short; "7/5" for more than the need.
std::string GetProgressCount(TaskProgress progress);

/// Draws an entry's picture in an object made from "Tasks/NeedPicture".
void ShowNeedPicture(Object& picture, const NeedEntry& entry, std::string_view iconName = "ImgItemTag");

} // namespace posy

/*
 * Draws one task as a row of the task centre. InitWithTaskClassItem sets what belongs to the task
 * as such and ends with its state, which RefreshNeedCondition can draw again by itself when
 * progress changes. The subclasses differ in how ShowProgress puts that progress: as a count, or
 * as a percentage with a bar.
 */
#include "tasks/screens/center/task_center_rows.h"

#include "economy/screens/obj_sprites.h"
#include "runtime/render/image.h"
#include "tasks/rules/families/task_center_family.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/screens/task_needs.h"
#include "tasks/screens/task_reward_item.h"

namespace posy {
namespace {

/// The count of the task's first need; "" where it has none.
std::string FirstCount(const TaskItemClass& task) {
    if (const std::vector<NeedEntry> entries = GetTaskNeeds(task).entries; !entries.empty())
        return entries.front().count;
    // A FlowerLvUp task without needs is the exception: it still gets a count, made from its
    // overall progress.
    return task.GetTaskItemData().TaskDoType == TaskDoTypeEnum::FlowerLvUp ? GetProgressCount(GetTaskProgress(task))
                                                                           : "";
}

} // namespace

void TaskCenterRow::Bind() {
    // Looks the callback up at each tap, so a row that is used again claims for the task it was
    // last given.
    OnClick("BtnGet", [this] { CallIfSet(f_OnGetBtnClickCallFunc); });
}

void TaskCenterRow::InitWithTaskClassItem(const TaskItemClass& task, Action onClaim) {
    f_OnGetBtnClickCallFunc = std::move(onClaim);
    const TaskItemData& row = task.GetTaskItemData();
    Obj().SetName(fmt::format("{}{}", m_sNamePrefix, row.ID));
    SetSprite("ImgIcon",
              ObjSprites::GetSpriteByName(row.TaskDoType == TaskDoTypeEnum::Video ? "Tag_Video" : row.FrameImg));
    SetText("TextTaskName", row.GetTaskName());
    SetText("TextTaskDesc", GetTaskDescription(task));
    ShowTaskRewards(Obj(), task);
    // The qualified name bypasses the virtual call. The daily row overrides this method to draw
    // its progress alone, so a plain call would leave its claim button and claimed mark as the
    // former task had them.
    TaskCenterRow::RefreshNeedCondition(task);
}

void TaskCenterRow::RefreshNeedCondition(const TaskItemClass& task) const {
    // Exactly one of the three parts below shows. Being claimed outranks being met, so a paid task
    // cannot offer its button again.
    const bool isClaimed = TaskCenterFamily::IsClaimed(task), isMet = task.IsTaskMeetNeedCondition();
    SetShown("ImgGot", isClaimed);
    SetShown("BtnGet", !isClaimed && isMet);
    SetShown("ImgGet", !isClaimed && !isMet);
    ShowProgress(task);
}

void DailyTaskItemTemplate::ShowProgress(const TaskItemClass& task) const {
    SetText("TextTaskNeedNum", FirstCount(task));
    SetShown("TextTaskNeedNum", !TaskCenterFamily::IsClaimed(task));
    SetShown("ImgBg1", !TaskCenterFamily::IsClaimed(task));
}

void DevelopTaskItemTemplate::ShowProgress(const TaskItemClass& task) const {
    const int percent = GetProgressPercent(GetTaskProgress(task));
    SetText("ImgGet/TextTaskNeedPro", fmt::format("{}%", percent));
    // The bar takes a fraction of one, so 45 percent becomes 0.45.
    Child<Image>("ImgGet/ImgNeedProBg/ImgNeedPro").SetFill(static_cast<float>(percent) / 100);
}

} // namespace posy

#include "tasks/screens/center/task_center_rows.h"

#include "economy/screens/obj_sprites.h"
#include "runtime/render/image.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/rules/task_mgr.h"
#include "tasks/screens/task_needs.h"
#include "tasks/screens/task_reward_row.h"

namespace posy {

void TaskCenterRow::Bind() {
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
    Child<TaskRewardRow>("ObjRewards").InitWithTaskItemClass(task);
    RefreshNeedCondition(task);
}

void TaskCenterRow::RefreshNeedCondition(const TaskItemClass& task) const {
    const bool isClaimed = TaskMgr::Inst().GetTaskItemState(task.GetTaskId()) == TaskState::Submitted;
    const bool isMet = task.IsTaskMeetNeedCondition();
    SetShown("ImgGot", isClaimed);
    SetShown("BtnGet", !isClaimed && isMet);
    SetShown("ImgGet", !isClaimed && !isMet);
    ShowProgress(task, isClaimed);
}

void TaskCenterRow::FillBar(int percent) const {
    Child<Image>("ImgGet/ImgNeedProBg/ImgNeedPro").SetFill(static_cast<float>(percent) / 100);
}

void DailyTaskItemTemplate::ShowProgress(const TaskItemClass& task, bool isClaimed) const {
    const std::vector<NeedEntry> entries = GetTaskNeeds(task).entries;
    const TaskProgress progress = GetTaskProgress(task);
    SetText("TextTaskNeedNum", entries.empty() ? GetProgressCount(progress) : entries.front().count);
    SetShown("TextTaskNeedNum", !isClaimed && progress.need > 0);
    SetShown("ImgBg1", !isClaimed);
    FillBar(GetProgressPercent(progress));
}

void DevelopTaskItemTemplate::ShowProgress(const TaskItemClass& task, bool) const {
    const int percent = GetProgressPercent(GetTaskProgress(task));
    SetText("ImgGet/TextTaskNeedPro", fmt::format("{}%", percent));
    FillBar(percent);
}

} // namespace posy

/*
 * Keeps the favour button in step with BranchTaskMgr and acts on its taps. Both of the manager's
 * signals lead to the same full refresh, which shows at most one of three panels: the wait, an
 * ordinary favour or a video favour. A tap asks the manager again instead of relying on what was
 * last drawn, and leads to the reward form, a video or a toast.
 */
#include "tasks/screens/branch/menu_btn_branch_task.h"

#include "economy/screens/obj_sprites.h"
#include "framework/data/language.h"
#include "framework/ui/form_mgr.h"
#include "framework/ui/toast.h"
#include "framework/ui/widgets/countdown_text.h"
#include "tasks/rules/families/branch_task_mgr.h"
#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/screens/branch/favour_name.h"

namespace posy {
namespace {

constexpr int kNotFinishedText = 2018021;
constexpr int kCoolingDownText = 2018022;

// Gives 0 where there is no timer, so the countdown can ask at any time, even with no wait
// running.
int CoolDownSecondsLeft() {
    const TaskItemTimer* timer = BranchTaskMgr::Inst().GetBranchTaskTimer();
    return timer ? timer->GetTimerCurTimeIntCount() : 0;
}

} // namespace

void MenuBtnBranchTask::Bind() {
    OnClick("", [this] { OnBtnBranchTaskClick(); });
    Child<CountdownText>("RawImg_Close/TextTime").Follow(CoolDownSecondsLeft);
    BranchTaskMgr::Inst().taskChanged.Add(*this, [this] { RefreshBtnShowData(); });
    BranchTaskMgr::Inst().conditionChanged.Add(*this, [this] { RefreshBtnShowData(); });
    // The signals tell only of later changes, so the first state has to be drawn here.
    RefreshBtnShowData();
}

void MenuBtnBranchTask::RefreshBtnShowData() const {
    const BranchTaskMgr& favours = BranchTaskMgr::Inst();
    const TaskPtr& task = favours.GetTaskItemClass();
    const bool isOpen = SystemOpenMgr::Inst().IsSystemOpened(SystemTypeEnum::BrachTask);
    const bool isVideo = isOpen && task && task->pTNCVideo.IsEnable();
    SetShown("RawImg_Close", isOpen && !task && favours.IsCoolingDown());
    SetShown("RawImg_Open_1", isOpen && task && !isVideo);
    SetShown("RawImg_Open_2", isVideo);
    if (!isOpen)
        return;
    // The flag already includes the check for a task, so the pointer can be followed without a
    // second one.
    if (isVideo)
        ShowVideoTask(*task);
    else if (task)
        ShowTask(*task);
}

void MenuBtnBranchTask::ShowTask(const TaskItemClass& task) const {
    SetSprite("RawImg_Open_1/ImgTaskTag", ObjSprites::GetSpriteByName(BranchTaskMgr::GetBranchTaskIcon(task)));
    Child<FavourName>("RawImg_Open_1").Show(task);
    SetText("RawImg_Open_1/TextTaskCondition", BranchTaskMgr::GetBranchComditionShowStr(task));
    SetShown("RawImg_Open_1/RawImgTip_Comp", task.IsTaskMeetNeedCondition());
}

void MenuBtnBranchTask::ShowVideoTask(const TaskItemClass& task) const {
    const bool isMet = task.IsTaskMeetNeedCondition();
    SetText("RawImg_Open_2/TextADTaskContent", BranchTaskMgr::GetBranchComditionShowStr(task));
    // The condition gives way to the reward tip and the mark as soon as it is met.
    SetShown("RawImg_Open_2/TextADTaskContent", !isMet);
    SetShown("RawImg_Open_2/TextADTaskRewardTip", isMet);
    SetShown("RawImg_Open_2/RawADImgTip_Comp", isMet);
}

void MenuBtnBranchTask::OnBtnBranchTaskClick() const {
    if (!SystemOpenMgr::Inst().IsSystemOpened(SystemTypeEnum::BrachTask))
        return; // It has no favour to show yet.
    const BranchTaskMgr& favours = BranchTaskMgr::Inst();
    const TaskPtr task = favours.GetTaskItemClass();
    if (!task) {
        if (favours.IsCoolingDown())
            ShowToast(Tr(kCoolingDownText));
        return;
    }
    // Comes before the video case, since a video favour that has met its condition must lead to
    // the reward and not to one more video.
    if (task->IsTaskMeetNeedCondition())
        FormMgr::Inst().ShowSecondForm(FormNames::FormName_BranchRewardSelForm);
    else if (task->pTNCVideo.IsEnable())
        WatchVideo({}, task->GetTaskItemSaveKey()); // The task counts the video by itself.
    else
        ShowToast(Tr(kNotFinishedText));
}

} // namespace posy

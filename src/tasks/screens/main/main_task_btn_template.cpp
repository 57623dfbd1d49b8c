/*
 * Carries one card through its life in the HUD: it is filled from a task, given a slot, slid as
 * the stack moves, and at last shrunk back into the pool. A tap reads the task's state afresh from
 * TaskMgr, then takes the task, submits it, or opens or closes its info form. MainTaskShow decides
 * the places and reads IsInSlot to choose between a slide and a pop-in, so TakeSlot and LeaveSlot
 * keep that flag.
 */
#include "tasks/screens/main/main_task_btn_template.h"

#include "economy/screens/obj_sprites.h"
#include "runtime/anim/animator.h"
#include "tasks/rules/families/main_task_mgr.h"
#include "tasks/rules/story/plot_mgr.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/rules/task_mgr.h"
#include "tasks/screens/main/main_task_info_form.h"
#include "tasks/screens/task_reward_item.h"

#include <algorithm>

namespace posy {
namespace {

// A slide of 900 takes 0.3 seconds; one under 600 is held at 0.2, and one over 1050 at 0.35.
constexpr float kSlideSpeed = 3000, kMinSlideSeconds = 0.2f, kMaxSlideSeconds = 0.35f;

TaskState StateOf(const TaskItemClass& task) {
    return TaskMgr::Inst().GetTaskItemState(task.GetTaskId());
}

/// Each drawing of the card starts a shown mark's wobble again.
void ShowTip(Object& mark, bool shown) {
    mark.SetActive(shown);
    if (shown)
        mark.Get<Animator>().Play("TaskTipWobble");
}

void AfterTakeBtnCall(const TaskItemClass& task, float cardHeight) {
    PlotMgr::Inst().PlayPlot(task.GetTaskItemData().TakePlayPlotId);
    // A second tap may have submitted the task by now, or opened the form.
    if (StateOf(task) == TaskState::Taken && !MainTaskInfoForm::ShowingTask(task.GetTaskTakeIndex()))
        MainTaskInfoForm::Request(task.GetTaskTakeIndex(), cardHeight);
}

} // namespace

void MainTaskBtnTemplate::Bind() {
    OnClick("BtnMainTask", [this] { OnBtnMainTaskClick(); });
}

void MainTaskBtnTemplate::InitWithTaskItemClass(TaskPtr task) {
    m_pTaskItemClass = std::move(task);
    const TaskItemData& row = m_pTaskItemClass->GetTaskItemData();
    Obj().SetName(fmt::format("MainTaskBtn{}", row.ID));
    SetSprite("BtnMainTask/ImgTaskTag", ObjSprites::GetSpriteByName(row.FrameImg));
    SetText("BtnMainTask/TextTaskName", row.GetTaskName());
    // A pooled card may still carry its last task's tweens and slot. Out of its slot, it is placed
    // as a new card.
    LeaveSlot();
}

void MainTaskBtnTemplate::RefreshDataShow() const {
    const TaskItemClass& task = *m_pTaskItemClass;
    const bool isTaken = StateOf(task) != TaskState::NotTaken;
    ShowTip(Child("BtnMainTask/ImgTipTake"), !isTaken);
    ShowTip(Child("BtnMainTask/ImgTipSubmit"), isTaken && task.IsTaskMeetNeedCondition());
}

int MainTaskBtnTemplate::GetTaskIndex() const {
    return m_pTaskItemClass->GetTaskTakeIndex();
}

void MainTaskBtnTemplate::TakeSlot(Vec2 slot) {
    m_bIsInSlot = true;
    Obj().SetPosition(slot);
    Obj().SetScale(1);
    Show();
}

void MainTaskBtnTemplate::DoShowAnim(Vec2 slot, float delay) {
    // The card counts as placed while it still waits, so an Arrange during the delay slides it
    // instead of starting a second pop-in. The next two lines undo the showing and the full scale.
    TakeSlot(slot);
    Hide();
    Obj().SetScale(0);
    m_pAddAndShowSeq = Animate(Obj()).Wait(delay).Call([this] { Show(); });
    m_pAddAndShowSeq.ScaleTo(1.1f, 0.2f).ScaleTo(0.9f, 0.1f).ScaleTo(1, 0.1f);
}

float MainTaskBtnTemplate::SlideSeconds(float fromY, float toY) {
    const float distance = std::abs(toY - fromY);
    return distance == 0 ? 0 : std::clamp(distance / kSlideSpeed, kMinSlideSeconds, kMaxSlideSeconds);
}

float MainTaskBtnTemplate::SlideTo(Vec2 slot) {
    // A slide cut short goes on from where the card is now, so the new time is measured from
    // there.
    m_pMoveSeq.Kill();
    const float seconds = SlideSeconds(Obj().Position().y, slot.y);
    if (seconds > 0)
        m_pMoveSeq = Animate(Obj()).MoveTo(slot, seconds);
    return seconds;
}

void MainTaskBtnTemplate::LeaveSlot() {
    m_bIsInSlot = false;
    // This also ends a waiting pop-in, which would otherwise show the card again.
    KillTweens(Obj());
    Hide();
}

void MainTaskBtnTemplate::DoRemoveAnim() {
    // A pop-in still running would pull the scale against the shrink.
    m_pAddAndShowSeq.Kill();
    Obj().SetScale(1);
    Animate(Obj()).ScaleTo(1.1f, 0.1f).ScaleTo(0, 0.2f).Call([this] { ReturnToPool(); });
}

void MainTaskBtnTemplate::OnBtnMainTaskClick() {
    const TaskState state = StateOf(*m_pTaskItemClass);
    if (state == TaskState::Submitted)
        return;
    if (state == TaskState::NotTaken)
        Take();
    else if (m_pTaskItemClass->IsTaskMeetNeedCondition())
        Submit();
    else if (MainTaskInfoForm* info = MainTaskInfoForm::ShowingTask(GetTaskIndex()))
        info->HideForm();
    else
        MainTaskInfoForm::Request(GetTaskIndex(), Obj().WorldPosition().y);
}

// The wait holds the task itself, since the card may have been given another by the time it ends.
// The card's height is read only then, after the slide, so that the form opens beside its new
// place.
void MainTaskBtnTemplate::Take() {
    const float slideSeconds = MainTaskMgr::Inst().OnMainTaskDoTake(m_pTaskItemClass);
    // Not this card's own wait: the story must play even if the card is back in the pool by then.
    Delay(*Obj().Parent(), slideSeconds,
          WhileAlive(*this, [this, task = m_pTaskItemClass] { AfterTakeBtnCall(*task, Obj().WorldPosition().y); }));
}

void MainTaskBtnTemplate::Submit() const {
    // The submit may take this card off the list, so the steps after it use their own hold on the
    // task.
    const TaskPtr task = m_pTaskItemClass;
    // Close, not HideForm: the bubble must go even when a guide is heading for it.
    if (MainTaskInfoForm* info = MainTaskInfoForm::ShowingTask(GetTaskIndex()))
        info->Close();
    ShowTaskRewardPopup(*task);
    MainTaskMgr::Inst().OnMainTaskBeSubmit(task);
    PlotMgr::Inst().PlayPlot(task->GetTaskItemData().SubmitPlotId);
}

} // namespace posy

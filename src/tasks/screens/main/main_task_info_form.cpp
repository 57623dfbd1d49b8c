/*
 * Shows one task's needs and rewards in a bubble that pops out beside the task's card, and takes
 * it away again. A request travels through the form queue as a string; ShowForm turns it back into
 * a task and a height, shifts the bubble clear of the HUD, and starts the closing timer once the
 * pop-in is over. The held task doubles as the open flag: Close empties it first, so presses,
 * clicks and ShowingTask treat a shrinking bubble as gone.
 */
#include "tasks/screens/main/main_task_info_form.h"

#include "framework/app/ui_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/data/language.h"
#include "framework/ui/clearance.h"
#include "framework/ui/toast.h"
#include "hud/menus/obj_menues.h"
#include "runtime/ui/input.h"
#include "tasks/rules/families/main_task_mgr.h"
#include "tasks/rules/guide/sprog_guide_config.h"
#include "tasks/rules/guide/sprog_guide_mgr.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/screens/guide/task_guide_mgr.h"
#include "tasks/screens/main/main_task_btn_template.h"
#include "tasks/screens/main/obj_main_task_need_condition.h"
#include "tasks/screens/main/obj_main_task_rewards.h"

namespace posy {
namespace {

constexpr int kAlreadyDoneText = 2018054;
constexpr float kShowSeconds = 5;
/// The parameter gives the card's world height in thousandths of a world unit.
constexpr float kHeightSteps = 1000;
/// The tail stands on the bubble's straight edge: half its own height and a rounded corner from either end.
constexpr float kTailRoom = 76;
/// What the card leaves between itself and a part of the HUD beside it, or around one under it.
constexpr float kHudMargin = 8;

/// Any other guide waits for the forms to close, or opens one, so it must not keep this one open.
bool IsGuideHeadingHere() {
    const auto step = [](int id) { return SprogGuideConfigMgr::Inst().GetSprogGuideDataById(id); };
    // Looks at the current step and at those after it, until an id has no row.
    for (auto* row = step(SprogGuideMgr::Inst().CurSprogGuideId()); row; row = step(row->NextStepId)) {
        if (row->ViewName.ends_with(TypeName<MainTaskInfoForm>()))
            return true;
    }
    return false;
}

} // namespace

void MainTaskInfoForm::Request(int taskIndex, float worldHeight) {
    // For task 3 at 1.25 world units the string is "3_1250"; the cast drops what is finer than a
    // thousandth.
    FormMgr::Inst().ShowSecondForm(
        FormNames::FormName_MainTaskInfoForm,
        fmt::format("{}_{}", taskIndex, static_cast<int>(worldHeight / kUnitsPerWorldUnit * kHeightSteps)));
}

MainTaskInfoForm* MainTaskInfoForm::ShowingTask(int taskIndex) {
    auto* form = dynamic_cast<MainTaskInfoForm*>(FormMgr::Inst().GetCurShowSecondForm());
    return form && form->m_pTaskItemClass && form->m_pTaskItemClass->GetTaskTakeIndex() == taskIndex ? form : nullptr;
}

void MainTaskInfoForm::Bind() {
    // Kept because SlideClearOfTheHud moves the pivot, and each opening must start from the
    // layout's own.
    m_restPivot = Child("ObjContent").Pivot();
    OnClick("ObjContent/BtnFind", [this] { OnBtnFindClick(); });
    Input::Inst().pressed.Add(*this, [this](const PointerEvent& event) { OnPress(event); });
}

void MainTaskInfoForm::ShowForm(const std::string& paraStr) {
    const std::vector<int> para = CommonMgr::GetIntArrBySplitStr(paraStr, '_');
    m_pTaskItemClass = para.size() == 2 ? MainTaskMgr::Inst().GetMainTaskByTaskIndex(para[0]) : nullptr;
    // The string may not hold two numbers, or the task may have left while the request was queued.
    if (!m_pTaskItemClass) {
        Release();
        return;
    }
    RefreshUIShow();
    Object& content = Child("ObjContent");
    content.SetWorldPosition(
        {content.WorldPosition().x, static_cast<float>(para[1]) / kHeightSteps * kUnitsPerWorldUnit});
    // Reads the height set above and leaves the scale at 1 after measuring, so the zero scale for
    // the pop-in has to come after it.
    SlideClearOfTheHud(content);
    content.SetScale(0);
    SetShown("RawImgStopTouch", true);
    Show();
    // The closing timer runs from the end of the pop-in, when the touch blocker goes too.
    Animate(content).ScaleTo(1, 0.15f, Ease::Linear).Call([this] {
        SetShown("RawImgStopTouch", false);
        m_pFormSeq = Delay(*this, kShowSeconds, [this] { HideForm(); });
    });
    PlaySound(SoundType::tankuang_pop);
}

void MainTaskInfoForm::SlideClearOfTheHud(Object& content) const {
    // The card must be measured at full size and at its rest place, not as the last opening left
    // it.
    content.SetPivot(m_restPivot);
    content.SetScale(1);
    const auto hud = UIMgr::Shared<ObjMenues>();
    if (!hud)
        return;
    const Rect card = content.WorldRect();
    const Rect screen = Obj().WorldRect();
    const float tail = content.WorldPosition().y;
    // The two limits keep the tail 76 from the card's ends and the card on the screen. With the
    // tail at 500, a card from 300 to 700 and a screen from 0 to 1000, the rise may run from -124
    // to 124.
    const float lowest = std::max(tail + kTailRoom - card.max.y, screen.min.y - card.min.y);
    const float highest = std::min(tail - kTailRoom - card.min.y, screen.max.y - card.max.y);
    const std::vector<Rect> parts = DrawnRects(hud->Obj());
    const float rise = ClearingRise(card, parts, kHudMargin, lowest, highest);
    // The position stays on the tail, so lowering the pivot lifts the card: at a height of 400, a
    // rise of 100 turns a pivot of 0.5 into 0.25.
    content.SetPivot({m_restPivot.x, m_restPivot.y - rise / card.Size().y});
}

void MainTaskInfoForm::RefreshUIShow() const {
    SetText("ObjContent/TextTaskName", m_pTaskItemClass->GetTaskItemData().GetTaskName());
    Child<ObjMainTaskNeedCondition>("ObjContent/ObjMainTaskNeedCondition").InitWithTaskItemClass(*m_pTaskItemClass);
    Child<ObjMainTaskRewards>("ObjContent/ObjMainTaskRewards").InitWithTaskItemClass(*m_pTaskItemClass);
}

void MainTaskInfoForm::OnPress(const PointerEvent& event) {
    // The listener is added once in Bind, so presses also arrive while the bubble is closed.
    if (!m_pTaskItemClass || (event.hit && event.hit->IsAtOrBelow(Obj())))
        return;
    // The task's own card closes the form when it is released; closing it now would make that open it again.
    const auto* card = event.hit ? event.hit->FindAbove<MainTaskBtnTemplate>() : nullptr;
    if (!card || card->GetTaskIndex() != m_pTaskItemClass->GetTaskTakeIndex())
        HideForm();
}

void MainTaskInfoForm::OnBtnFindClick() {
    if (!m_pTaskItemClass)
        return;
    m_pFormSeq.Kill();
    // While a guide runs, the button just closes the bubble. Otherwise, if there is nowhere to
    // point at, the bubble stays open, and with its timer ended it waits for a press outside.
    if (!SprogGuideMgr::Inst().IsGuiding()) {
        if (m_pTaskItemClass->IsTaskMeetNeedCondition())
            ShowToast(Tr(kAlreadyDoneText));
        else if (!TaskGuideMgr::Inst().ShowTaskGuideByTaskItemClass(*m_pTaskItemClass))
            return;
    }
    Close();
}

void MainTaskInfoForm::HideForm() {
    m_pFormSeq.Kill();
    if (!IsGuideHeadingHere())
        Close();
}

void MainTaskInfoForm::Close() {
    // A second call during the shrink stops here, so the form is released once.
    if (!std::exchange(m_pTaskItemClass, nullptr))
        return;
    m_pFormSeq.Kill();
    Object& content = Child("ObjContent");
    // A pop-in still running would end by starting the timer again.
    KillTweens(content);
    Animate(content).ScaleTo(0, 0.1f, Ease::Linear).Call([this] { Release(); });
}

} // namespace posy

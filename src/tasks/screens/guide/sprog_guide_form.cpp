/*
 * Turns a guide id into its config row and plays that row as a weak hint or a strong step. A tap,
 * a timer or the planting lesson ends the step through EndStep, which reports it and then asks the
 * guide manager for the next one, while GiveUp stops the chain instead. The row pointer is the
 * state that the methods share: ShowForm sets it, HideForm and EndStep empty it, and the methods
 * that lay out a step rely on its being set.
 */
#include "tasks/screens/guide/sprog_guide_form.h"

#include "framework/app/ui_mgr.h"
#include "framework/data/common_mgr.h"
#include "land/screens/forms/land_seed_sel_btn_item.h"
#include "runtime/anim/tween.h"
#include "runtime/ui/pointer.h"
#include "shop/rules/road_npc_mgr.h"
#include "tasks/rules/guide/sprog_guide_mgr.h"
#include "tasks/screens/guide/guide_overlay.h"
#include "tasks/screens/guide/planting_lesson.h"

namespace posy {
namespace {

constexpr int kTapGuideMode = 1;
/// The values of `GuideDescPos` that stand for the talk dialog's places.
constexpr int kFirstTalkPos = 5;
constexpr int kLastTalkPos = 7;

// The cast comes before the division, so 1500 gives 1.5 and not 1.
float Seconds(int milliseconds) {
    return static_cast<float>(milliseconds) / 1000;
}

// Decides whether a strong step pans to its target before anything is laid out.
bool LiesOnMap(const SprogGuideData& step) {
    return step.ClickObjectType == 1 || step.ClickObjectType == 5;
}

// Without a handler, a tap on the target would not be noticed: a weak step then gives up, and a
// strong one offers the pass button.
bool TakesTaps(const Object& target) {
    return target.TryGet<PointerHandler>() != nullptr;
}

} // namespace

void SprogGuideForm::Bind() {
    m_pOverlay = Child<GuideOverlay>("");
    m_pOverlay->passed.Add(*this, [this] { OverToNextStep(); });
    PlantingLesson& lesson = Child<PlantingLesson>("");
    // The lesson ends by way of StopCurSprogGuide, so the next step follows without the row's
    // DelayToNext.
    lesson.finished.Add(*this, [this] { StopCurSprogGuide(); });
    lesson.failed.Add(*this, [this] { GiveUp(); });
    FormMgr::Inst().SetSprogGuideForm(this);
}

void SprogGuideForm::ShowForm(int guideId) {
    // Drops a step that is still showing without reporting it as over. With an unknown id, the
    // form then stays hidden.
    HideForm();
    if (guideId == CommonMgr::VaseGoodOrderFirdtSprogGuideId)
        RoadNpcMgr::Inst().guideCustomerRequested();
    m_pSprogGuideData = SprogGuideConfigMgr::Inst().GetSprogGuideDataById(guideId);
    if (!m_pSprogGuideData)
        return;

    const auto scene = static_cast<GameSceneTag>(m_pSprogGuideData->SceneType);
    // In another scene, a strong step sends the player there and lays nothing out in this call,
    // whereas a weak one is not worth a change of scene and gives up.
    const bool isInScene = scene == UIMgr::Inst().CurSceneTag;
    if (m_pSprogGuideData->GuideStrenthType == GuideStrength::Strong)
        isInScene ? ShowStrongStep() : UIMgr::Inst().CurBaseScene->GoToOtherScene(scene);
    else if (m_pSprogGuideData->GuideStrenthType == GuideStrength::Weak)
        isInScene ? ShowWeakStep() : GiveUp();
}

void SprogGuideForm::HideForm() {
    m_pSprogGuideData = nullptr;
    m_pOverlay->Reset(false);
    Hide();
}

bool SprogGuideForm::HoldsScreen() const {
    return Obj().IsActiveInTree() && m_pOverlay->Blocks();
}

int SprogGuideForm::ShownStepId() const {
    return m_pSprogGuideData ? m_pSprogGuideData->ID : 0;
}

void SprogGuideForm::ShowWeakStep() {
    Object* view = FindView();
    Object* target = FindTarget();
    // FindTarget gives null without a view, so this test also covers `view`, which is dereferenced
    // below.
    if (!target || !target->IsActiveInTree() || !TakesTaps(*target)) {
        GiveUp();
        return;
    }
    Show();
    m_pOverlay->PointAt(*view, *target);
    m_pOverlay->OnTap(*target, [this] { OverToNextStep(); });
    m_pOverlay->WatchActive(*target, [this] { GiveUp(); });
    StartAutoEnd();
}

void SprogGuideForm::ShowStrongStep() {
    m_pOverlay->Reset(true);
    Show();
    // This step is a whole lesson with targets of its own; it comes back through the signals
    // connected in Bind.
    if (m_pSprogGuideData->ID == CommonMgr::LandPlantSeedGuideId) {
        Child<PlantingLesson>("").ShowLandPlantSeedGuide();
        return;
    }
    const auto layOut = [this] { m_pSprogGuideData->IsDoFocus == 0 ? ShowTalk() : AwaitTarget(); };
    // A map target that is not found skips the pan only. The layout still runs, and AwaitTarget
    // deals with the missing object.
    if (const Object* target = LiesOnMap(*m_pSprogGuideData) ? FindTarget() : nullptr)
        m_pOverlay->PanTo(target->WorldPosition(), layOut);
    else
        layOut();
}

void SprogGuideForm::ShowTalk() {
    const int place = m_pSprogGuideData->GuideDescPos;
    // Without one of the talk places there is nothing to show, so the step counts as over at once
    // and the chain goes on.
    if (place < kFirstTalkPos || place > kLastTalkPos) {
        OverToNextStep();
        return;
    }
    // The dialog counts its places from 1, so 5, 6 and 7 become 1, 2 and 3.
    m_pOverlay->Talk(m_pSprogGuideData->GetGuideDesc(), place - kFirstTalkPos + 1);
    StartAutoEnd();
}

// Focus comes back here when its target is lost, so the target is looked up afresh each time and
// what the last focus laid out is reset first.
void SprogGuideForm::AwaitTarget() {
    const Ref<Object> target = FindTarget();
    m_pOverlay->Reset(true);
    m_pOverlay->Await(
        target, [this, target] { Focus(*target); }, [this] { GiveUp(); });
}

void SprogGuideForm::Focus(Object& target) {
    m_pOverlay->Focus(target, {m_pSprogGuideData->GetGuideDesc(), m_pSprogGuideData->GuideDescPos});
    m_pOverlay->Watch(target, [this] { AwaitTarget(); });
    auto* seed = target.TryGet<LandSeedSelBtnItem>();
    // In this step a seed item ends the step by its own callback, not by the tap. The item keeps
    // that callback after the step, hence the tie to the overlay's phase.
    if (seed && m_pSprogGuideData->ID == CommonMgr::LandPlantGuideId) {
        UIMgr::Inst().IsDoPlantGuide = kTapGuideMode;
        seed->f_OnBeSeedCallFunc = WhileAlive(m_pOverlay->Phase(), [this] { OverToNextStep(); });
    } else if (TakesTaps(target)) {
        m_pOverlay->OnTap(target, [this] { OverToNextStep(); });
    } else {
        m_pOverlay->ShowPassButton();
    }
    StartAutoEnd();
}

void SprogGuideForm::StartAutoEnd() {
    // With IsAuto at 0 no timer starts, and the step stays until something else ends it.
    if (m_pSprogGuideData->IsAuto > 0)
        Delay(m_pOverlay->Phase(), Seconds(m_pSprogGuideData->RetentionTime), [this] { OverToNextStep(); });
}

void SprogGuideForm::OverToNextStep() {
    // The pause is read here, before EndStep lets go of the row.
    EndStep(Seconds(m_pSprogGuideData->DelayToNext));
}

void SprogGuideForm::StopCurSprogGuide() {
    // Between two steps, it is the coming one that is cut short.
    if (!m_pSprogGuideData)
        m_pSprogGuideData = SprogGuideConfigMgr::Inst().GetSprogGuideDataById(SprogGuideMgr::Inst().CurSprogGuideId());
    // With no row from the manager either, nothing is reported.
    if (m_pSprogGuideData)
        EndStep(std::nullopt);
}

void SprogGuideForm::EndStep(std::optional<float> pause) {
    m_pOverlay->Clear();
    // The member is emptied before the manager is called, so the form already counts as between
    // steps, and a new row set during that call is not wiped afterwards.
    SprogGuideMgr::Inst().OnSprogGuideStepDataOverCall(std::exchange(m_pSprogGuideData, nullptr)->ID);
    const auto showNext = [] { SprogGuideMgr::Inst().OnSprogGuideStepOverCall(); };
    if (pause)
        Delay(m_pOverlay->Phase(), *pause, showNext);
    else
        showNext();
}

void SprogGuideForm::GiveUp() {
    // Needs a step in play, as the id comes from its row; the row is not emptied here.
    SprogGuideMgr::Inst().StopSprogGuide(m_pSprogGuideData->ID);
}

Object* SprogGuideForm::FindView() const {
    return UIMgr::Inst().CurShowSceneObj->Find(m_pSprogGuideData->ViewName);
}

Object* SprogGuideForm::FindTarget() const {
    Object* view = FindView();
    // An empty WidgetName means a step without a target and gives the same null as a missing view.
    return view && !m_pSprogGuideData->WidgetName.empty() ? view->Find(m_pSprogGuideData->WidgetName) : nullptr;
}

} // namespace posy

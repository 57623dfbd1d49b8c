#include "playtest/guide_follower.h"

#include "framework/app/ui_mgr.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/button.h"
#include "tasks/rules/guide/sprog_guide_mgr.h"
#include "tasks/screens/guide/sprog_guide_form.h"
#include "tasks/screens/guide/sprog_guide_hand.h"

#include <fmt/core.h>

namespace posy {
namespace {

/// About ten minutes of frames: far more than the longest run of stories and chains.
constexpr int kPatience = 36000;
/// A reward can bring its popup a moment after the screen has cleared.
constexpr double kQuietSeconds = 1.5;

SprogGuideForm* ShownGuide() {
    auto* guide = dynamic_cast<SprogGuideForm*>(FormMgr::Inst().GetSprogGuideForm());
    return guide && guide->Obj().IsActiveInTree() ? guide : nullptr;
}

bool Shows(const SprogGuideForm& guide, std::string_view part) {
    return guide.Obj().Child(part).IsActiveInTree();
}

bool IsGuideBlocking() {
    return ShownGuide() && Shows(*ShownGuide(), "RawImgStopTouch1");
}

/// A gentle hint's hand is drawn with the view that it points into, so whatever opens over that view covers it too,
/// and a tap there would reach that instead.
bool IsHandCovered() {
    const std::vector<Object*> shown = Descendants(Stage::Inst().Root(), Among::Shown);
    const auto anchor = std::ranges::find(shown, "ObjSprogGuideHandAnchor", &Object::Name);
    if (anchor == shown.end())
        return false;
    const Object* hit = Session::FrontHit((*anchor)->WorldPosition());
    return hit && !hit->IsAtOrBelow(*(*anchor)->Parent());
}

/// Whether a tap that reaches the object would be taken by a button, its own or one that it lies in.
bool IsOfAButton(const Object* hit) {
    for (; hit; hit = hit->Parent()) {
        if (hit->TryGet<Button>())
            return true;
    }
    return false;
}

/// A point of the screen halfway between the form's content and the farther edge, level with the content and where
/// no button takes the tap: a card that stands beside the HUD may be level with another of its buttons.
Vec2 BesideOf(Object& form) {
    const Rect screen = Stage::Inst().Root().LocalRect();
    const Rect content = form.Child("ObjContent").WorldRect();
    const bool onTheRight = content.Center().x > screen.Center().x;
    const float x = onTheRight ? (screen.min.x + content.min.x) / 2 : (content.max.x + screen.max.x) / 2;
    constexpr int kHeights = 8;
    for (int step = 0; step <= kHeights; ++step) {
        const float y = content.Center().y +
                        (step % 2 ? 1.f : -1.f) * static_cast<float>((step + 1) / 2) * content.Size().y / kHeights;
        if (!IsOfAButton(Session::FrontHit({x, y})))
            return {x, y};
    }
    return {x, content.Center().y};
}

} // namespace

bool GuideFollower::IsIdle() {
    const UIMgr& ui = UIMgr::Inst();
    return ui.CurSceneTag == GameSceneTag::Land && !ui.IsDoUIShowOrHide && ui.IsDoPlantGuide == 0 && !ShownGuide() &&
           !SprogGuideMgr::Inst().IsGuiding() && !FormMgr::Inst().IsShowForm() &&
           !ui.CurShowSceneObj->Child("CanvasUI/RawImgStopTouch").IsActive();
}

bool GuideFollower::IsGuideWaiting() {
    const SprogGuideForm* guide = ShownGuide();
    return guide && !Shows(*guide, "RawImgStopTouch2") &&
           (Shows(*guide, "BtnPassGuide") || Shows(*guide, "ObjHandTouchAnim"));
}

void GuideFollower::Step() {
    const UIMgr& ui = UIMgr::Inst();
    const IDCBaseForm* form = FormMgr::Inst().GetCurShowSecondForm();
    if (IsGuideWaiting() && !IsHandCovered())
        AnswerGuide();
    else if (form && !IsGuideBlocking() && !ui.IsDoUIShowOrHide)
        AnswerForm(form->GetFormObj());
    else if (ui.CurSceneTag == GameSceneTag::ModelFindMap && !ui.IsDoUIShowOrHide)
        m_session.PressBackKey(); // Closes a panel of the island, or leaves it for the garden.
    m_session.device.RunFrame();
}

void GuideFollower::Follow() {
    FollowUntil([] { return false; });
}

void GuideFollower::FollowTo(int guideId) {
    if (!FollowUntil([guideId] { return IsGuideWaiting() && ShownGuide()->ShownStepId() == guideId; }))
        throw PlayFailure(fmt::format("the guide ended without step {}", guideId));
}

bool GuideFollower::FollowUntil(const std::function<bool()>& done) {
    for (int step = 0; step < kPatience; ++step) {
        if (done())
            return true;
        if (!m_session.WaitUntil([] { return !IsIdle(); }, kQuietSeconds))
            return false;
        Step();
    }
    const IDCBaseForm* form = FormMgr::Inst().GetCurShowSecondForm();
    throw PlayFailure(fmt::format("the player is stuck at guide step {}, with {} open",
                                  SprogGuideMgr::Inst().CurSprogGuideId(), form ? form->GetFormName() : "no form"));
}

void GuideFollower::AnswerGuide() {
    const SprogGuideForm& guide = *ShownGuide();
    if (m_answeredSteps.empty() || m_answeredSteps.back() != guide.ShownStepId())
        m_answeredSteps.push_back(guide.ShownStepId());

    Object& hand = guide.Obj().Child("ObjHandTouchAnim");
    if (const auto& drag = hand.Child<SprogGuideHandMove>("SprogGuideHandMove"); drag.Obj().IsActiveInTree()) {
        const auto [start, middle, end] = drag.GetRoute();
        m_session.Press(start);
        m_session.Move(middle, 0.4);
        m_session.Move(end, 0.4);
        m_session.Release();
    } else {
        m_session.Tap(hand.IsActive() ? hand.WorldPosition() : Vec2{0});
    }
}

void GuideFollower::AnswerForm(Object& form) {
    if (form.Name() == "PlotForm") {
        TapIfReachable(form, "BtnNext");
        return;
    }
    if (TapIfReachable(form, "BtnExit") || TapIfReachable(form, "BtnForm"))
        return;
    m_session.PressBackKey();
    if (UIMgr::Inst().IsDoUIShowOrHide || !form.IsActive())
        return;
    // A popup without a cross that ignores the key has just one way on. If that left it open, as a task's "Show me"
    // does when there is nothing to show, a tap beside it closes it.
    if (std::exchange(m_sTappedOwnButtonOf, {}) == form.Name()) {
        m_session.Tap(BesideOf(form));
        return;
    }
    const std::vector<Object*> buttons = Session::ReachableButtons();
    const auto own = std::ranges::find_if(buttons.rbegin(), buttons.rend(),
                                          [&](const Object* button) { return button->IsAtOrBelow(form); });
    if (own != buttons.rend()) {
        m_session.Tap(**own);
        m_sTappedOwnButtonOf = form.Name();
    }
}

bool GuideFollower::TapIfReachable(Object& form, std::string_view name) {
    for (Object* object : Descendants(form, Among::Shown)) {
        if (const auto point = object->Name() == name ? Session::FindTouchPoint(*object) : std::nullopt) {
            m_session.Tap(*point);
            return true;
        }
    }
    return false;
}

} // namespace posy

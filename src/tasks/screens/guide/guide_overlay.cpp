/*
 * Puts a guide step on the screen and reports back through callbacks and the passed signal.
 * Delays, frame watches and tap listeners hang on the current phase, so Clear ends them together
 * by replacing it. Two blockers work in layers: the lower one stays while taps are restricted,
 * with the target raised above it, and the upper one covers the target too until AllowTapsIn
 * removes it. Talk, Focus and ShowDrag build on this, and StopPointing undoes what they show.
 */
#include "tasks/screens/guide/guide_overlay.h"

#include "framework/app/ui_mgr.h"
#include "framework/ui/widgets/pointer_relays.h"
#include "runtime/anim/tween.h"
#include "runtime/scene/stage.h"
#include "tasks/screens/guide/sprog_guide_dialog.h"
#include "tasks/screens/guide/sprog_guide_hole_img.h"

namespace posy {
namespace {

/// Lies under the target for as long as a strong chain runs.
constexpr char kBlocker[] = "RawImgStopTouch1";
/// Lies over everything while a step is being laid out.
constexpr char kLayoutBlocker[] = "RawImgStopTouch2";
constexpr char kHole[] = "ObjSprogGuideHodeImg";
constexpr char kDialog[] = "ObjSprogGuideDialog";

// The waits in Await grow with each try: 0.1, 0.2, 0.3 and 0.4 seconds. A target thus has about
// one second to turn up before the step fails.
constexpr int kMaxTries = 4;
constexpr float kRetrySeconds = 0.1f;
constexpr float kHoleMargin = 100;

// The centre decides, so a target that is partly cut off still counts as long as its middle is
// inside.
bool IsOnScreen(const Ref<Object>& target) {
    return target && target->IsActiveInTree() &&
           Stage::Inst().Root().LocalRect().Contains(target->WorldRect().Center());
}

} // namespace

void GuideOverlay::Bind() {
    Child<SprogGuideHoleImg>(kHole).SetCoverImgs(Child("RawImgHoleCover1"), Child("RawImgHoleCover2"),
                                                 Child("RawImgHoleCover3"));
    // Raised as well, since a target raised by Lift would otherwise come out above it.
    Child(kLayoutBlocker).SetRaised(true);
    OnClick("BtnPassGuide", [this] { passed(); });
    OnClick("BtnShowHole", [this] { OnBtnShowHoleClick(); });
}

void GuideOverlay::Clear() {
    m_phase.emplace();
    UIMgr::Inst().IsDoPlantGuide = 0;
    StopPointing();
}

void GuideOverlay::Reset(bool blocks) {
    // Has to come first: a delay left over from AllowTapsIn in the old phase could otherwise take
    // away the layout blocker that is set here.
    Clear();
    SetShown(kBlocker, blocks);
    SetShown(kLayoutBlocker, blocks);
}

bool GuideOverlay::Blocks() const {
    return Child(kBlocker).IsActive();
}

void GuideOverlay::StopPointing() {
    // Emptying the member keeps OnDestroyed and the hole button from acting on a target that is no
    // longer pointed at. A second call finds nothing to lower.
    if (const Ref<Object> target = std::exchange(m_pGuideTrans, nullptr))
        target->SetRaised(false);
    Child<SprogGuideHoleImg>(kHole).HideHoleAnim();
    Hand().StopHandTouchGuide();
    for (const char* path : {kDialog, "BtnPassGuide", "BtnShowHole"})
        SetShown(path, false);
}

void GuideOverlay::OnDestroyed() {
    // The mode is kept in the shared UIMgr, so it would stay set after this widget is gone.
    UIMgr::Inst().IsDoPlantGuide = 0;
    if (m_pGuideTrans)
        m_pGuideTrans->SetRaised(false); // A customer outlives the scene.
}

void GuideOverlay::PanTo(Vec2 position, Action after) const {
    // The result of ShowCenterPos serves as the length of the pan, and the step goes on 0.2
    // seconds after that.
    Delay(Phase(), UIMgr::Inst().CurBaseScene->ShowCenterPos(position) + 0.2f, std::move(after));
}

void GuideOverlay::Await(Ref<Object> target, const Action& ready, const Action& failed, int tries) const {
    // The inner lambda copies the target and both callbacks, because the references passed to this
    // call have ended by the time the delay runs out.
    const auto retry = [&](float seconds, int triesThen) {
        Delay(Phase(), seconds, [=, this] { Await(target, ready, failed, triesThen); });
    };
    // A moving form costs no try: the count is passed on unchanged, and the check repeats every
    // 0.1 seconds until the form has settled. After that an empty target fails at once, as only an
    // existing one is waited for.
    if (UIMgr::Inst().IsDoUIShowOrHide)
        retry(kRetrySeconds, tries);
    else if (IsOnScreen(target))
        ready();
    else if (target && tries < kMaxTries)
        retry(kRetrySeconds * static_cast<float>(tries + 1), tries + 1);
    else
        failed();
}

void GuideOverlay::Watch(Object& target, Action lost) const {
    EveryFrame(Phase(), [this, target = Ref<Object>(target), lost = std::move(lost)] {
        if (IsOnScreen(target))
            return true;
        // This delay hangs on the phase too, so a step that ends within the 0.1 seconds takes the
        // pending call with it.
        Delay(Phase(), kRetrySeconds, lost);
        return false;
    });
}

// Less strict than Watch: a target that is moved off the screen does not count as lost, but one
// that is switched off, by itself or with a parent, does.
void GuideOverlay::WatchActive(Object& target, Action lost) const {
    EveryFrame(Phase(), [this, target = Ref<Object>(target), lost = std::move(lost)] {
        if (target && target->IsActiveInTree())
            return true;
        Delay(Phase(), kRetrySeconds, lost);
        return false;
    });
}

void GuideOverlay::OnTap(Object& target, Action tapped) const {
    EventTriggerListener::Get(target).onClick.Add(Phase(),
                                                  [tapped = std::move(tapped)](const PointerEvent&) { tapped(); });
}

void GuideOverlay::Talk(std::string text, int posTag) {
    Child<SprogGuideDialog>(kDialog).ShowObjSprotGuideTalk(std::move(text), posTag);
    ShowPassButton();
    AllowTapsIn(0.2f);
}

void GuideOverlay::Focus(Object& target, Hint hint) {
    Lift(target);
    // Kept for OnBtnShowHoleClick, which shows it only when the player taps beside the target.
    m_hint = std::move(hint);
    Hand().ShowHandTouchGuide(target.WorldRect().Center());
    SetShown("BtnShowHole", true);
    AllowTapsIn(0.5f);
}

void GuideOverlay::ShowDrag(Object& target, Vec2 over, Vec2 end) {
    Lift(target);
    Hand().ShowHandMoveAnim({target.WorldRect().Center(), over, end});
    SetShown("BtnShowHole", true);
}

void GuideOverlay::PointAt(Object& view, const Object& target) const {
    Hand().ShowWeakGuide(view, target);
}

void GuideOverlay::Lift(Object& target) {
    // Remembered so that StopPointing or OnDestroyed can lower it again. There is room for one
    // target, so the former one has to be lowered before another is lifted.
    m_pGuideTrans = target;
    target.SetRaised(true);
}

void GuideOverlay::AllowTapsIn(float seconds) const {
    Delay(Phase(), seconds, [this] { SetShown(kLayoutBlocker, false); });
}

void GuideOverlay::OnBtnShowHoleClick() {
    if (!m_pGuideTrans || UIMgr::Inst().IsDoPlantGuide == kSeedDragGuideMode)
        return;
    SetShown("BtnShowHole", false);
    const Rect rect = m_pGuideTrans->WorldRect();
    // The longer side sets the size, so the hole takes in the whole width and height. A target of
    // 240 by 160 gives 240 + 100 = 340, which leaves 50 free at either end of the longer side.
    const float diameter = std::max(rect.Size().x, rect.Size().y) + kHoleMargin;
    Child<SprogGuideHoleImg>(kHole).ShowHoleAnim(Vec2{diameter}, rect.Center());
    Hand().ShowHandTouchGuideWithInfo(m_hint.text, m_hint.posTag, rect);
}

} // namespace posy

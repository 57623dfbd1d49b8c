/*
 * Draws the guide's pointer as a tapping hand, a hand hung into a target's view, a hint with an
 * arrow, or a hand that repeats a drag. The two kinds of tap and the drag begin with
 * StopHandTouchGuide, which ends the running animation, fetches the hand back from a foreign view
 * and hides the parts, so that one replaces the other. The hint neither makes that call nor shows
 * the widget; it only takes the place of the hand.
 */
#include "tasks/screens/guide/sprog_guide_hand.h"

#include "framework/audio/audio_manager.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/skeleton.h"
#include "runtime/anim/tween.h"
#include "runtime/render/text.h"

namespace posy {
namespace {

constexpr char kHand[] = "SkeletonHandTouch";
constexpr char kHandMove[] = "SprogGuideHandMove";
constexpr char kInfo[] = "ObjGuideInfo";

// The moves divide their length by this, so a longer drag takes more time at the same pace.
constexpr float kDragSpeed = 10 * kUnitsPerWorldUnit;
/// Further to the right, the hand comes from the left.
constexpr float kMirrorBeyondX = 350;
constexpr float kArrowLength = 110;
constexpr float kHintPadding = 56;
constexpr float kScreenMargin = 24;
/// How far into the target the arrow's tip reaches when it stands farthest out.
constexpr float kTipInset = 12;

struct HintSide {
    const char* clip;
    Vec2 direction; ///< From the target to the hint.
};
// Indexed by the hint's tag less 1: tag 1 puts the hint above the target, with the arrow at the
// hint's bottom.
constexpr HintSide kHintSides[] = {{"GuideArrowBottomAnim", {0, 1}},
                                   {"GuideArrowTopAnim", {0, -1}},
                                   {"GuideArrowLeftAnim", {1, 0}},
                                   {"GuideArrowRightAnim", {-1, 0}}};

/// The point of the arrow, which is drawn pointing up.
Vec2 TipOf(const Object& arrow) {
    // The tip is taken in the arrow's own space and then transformed, so it comes out right
    // however the clip has turned the arrow.
    const Rect rect = arrow.LocalRect();
    return arrow.WorldTransform() * Vec2{rect.Center().x, rect.max.y};
}

/// Just inside the target's edge on the hint's side, however large the target is.
Vec2 AimOn(const Rect& target, Vec2 direction) {
    // On a target 200 wide, the aim lies 100 - 12 = 88 from the centre. One 20 wide would give -2,
    // which is raised to 0, so the arrow points at the centre and not past it.
    return target.Center() + direction * glm::max(target.Size() / 2.f - kTipInset, Vec2{0});
}

} // namespace

void SprogGuideHandMove::ShowHandMoveAnim(const Route& route) {
    // Ends the loop of an earlier route, which would otherwise go on moving the same hands.
    StopHandMoveAnim();
    m_route = route;
    Show();
    const auto [start, middle, end] = route;
    // Places both hands, although only the open one shows: the pressing hand moves from where it
    // stands, and after a round that is the end of the route.
    const auto openAt = [this](Vec2 position) {
        return [this, position] {
            Child("ImgHand1").SetWorldPosition(position);
            Child("ImgHand2").SetWorldPosition(position);
            ShowHands(true, false);
        };
    };
    // The waits add up to 2.7 seconds a round, of which the last, with no hand in sight, sets the
    // rounds apart. The travel time comes on top.
    Schedule(*this)
        .On(Child("ImgHand2"))
        .Wait(0.2f)
        .Call(openAt(start))
        .Wait(0.5f)
        .Call([this] { ShowHands(false, true); })
        .Wait(0.5f)
        .MoveWorldTo(middle, glm::distance(start, middle) / kDragSpeed)
        .MoveWorldTo(end, glm::distance(middle, end) / kDragSpeed)
        .Call(openAt(end))
        .Wait(0.5f)
        .Call([this] { ShowHands(false, false); })
        .Wait(1)
        .Loop();
}

void SprogGuideHandMove::StopHandMoveAnim() {
    KillTweens(*this);
    ShowHands(false, false);
    Hide();
}

void SprogGuideHandMove::ShowHands(bool open, bool pressing) const {
    SetShown("ImgHand1", open);
    SetShown("ImgHand2", pressing);
}

void SprogGuideHandTouchAnim::Bind() {
    Obj().SetRaised(true); // Over the raised target.
    m_pSkeletonHandTouch = Child(kHand);
}

void SprogGuideHandTouchAnim::ShowHandTouchGuide(Vec2 worldPos) {
    StopHandTouchGuide();
    Obj().SetWorldPosition(worldPos);
    Delay(*this, 0.2f, [this] { ShowAnim(); });
}

void SprogGuideHandTouchAnim::ShowAnim() {
    // The comparison is strict, so at exactly 350 the hand is not yet mirrored.
    PlayTap(Obj().Position().x > kMirrorBeyondX ? -1 : 1);
    Show();
}

void SprogGuideHandTouchAnim::ShowWeakGuide(Object& view, const Object& target) {
    StopHandTouchGuide();
    const Vec2 point = target.WorldRect().Center();
    // Each call makes a new anchor in the view, and the stop above has already removed the last
    // one. The hand sits at the anchor's origin and so on the target's centre.
    Object& anchor = view.AddChild("ObjSprogGuideHandAnchor");
    anchor.SetWorldPosition(point);
    m_pMideObj = anchor;
    m_pSkeletonHandTouch->SetParent(anchor);
    m_pSkeletonHandTouch->SetPosition(Vec2{0});
    PlayTap(point.x > kMirrorBeyondX ? -1 : 1);
    // The widget itself shows nothing here; it only marks where the hand taps.
    Obj().SetWorldPosition(point);
    Show();
}

void SprogGuideHandTouchAnim::StopWeakGuide() {
    // The member is emptied first, so a second stop finds nothing to do.
    if (const Ref<Object> anchor = std::exchange(m_pMideObj, nullptr)) {
        if (m_pSkeletonHandTouch) {
            // The hand goes home before the anchor is destroyed, since it is the anchor's child
            // and would go with it.
            m_pSkeletonHandTouch->SetParent(Obj());
            m_pSkeletonHandTouch->SetPosition(Vec2{0});
        }
        anchor->Destroy();
    }
}

void SprogGuideHandTouchAnim::PlayTap(float scaleX) const {
    m_pSkeletonHandTouch->SetScale({scaleX, 1});
    m_pSkeletonHandTouch->Get<Skeleton>().Play("animation", true);
    m_pSkeletonHandTouch->Show();
}

void SprogGuideHandTouchAnim::ShowHandTouchGuideWithInfo(std::string infoStr, int infoPosTag, const Rect& target) {
    // An unknown tag returns before anything has changed, so a hand that is showing stays.
    if (infoPosTag < 1 || infoPosTag > std::ssize(kHintSides))
        return;
    const HintSide& side = kHintSides[infoPosTag - 1];
    Object& info = Child(kInfo);
    info.Show();
    // The clip's first pose, which it takes at once, holds the arrow farthest from the target.
    info.Get<Animator>().Play(side.clip);
    const Object& arrow = info.Child("ImgArrow");
    // Moves the whole hint by the gap between tip and aim. With the tip at x 280 and the aim at
    // 300, everything shifts by 20 and the tip lands on the aim.
    info.SetWorldPosition(info.WorldPosition() + AimOn(target, side.direction) - TipOf(arrow));

    Object& plate = info.Child("RawImgGuideTextBg");
    Text& text = plate.Child<Text>("TextGuideInfo");
    text.Set(std::move(infoStr));
    // Measured after the text is set, as the width follows from it: a text 200 wide makes a plate
    // of 200 + 2 * 56 = 312. The height stays.
    plate.SetSize({text.Measure().x + 2 * kHintPadding, plate.Size().y});
    const Vec2 half = plate.Size() / 2.f;
    const Rect screen = Obj().Parent()->WorldRect();
    // Only the plate is held within the screen, while the arrow keeps pointing at the target. A
    // plate 312 wide has its centre at least 156 + 24 = 180 from either side. This needs a plate
    // that fits between the margins.
    plate.SetWorldPosition(glm::clamp(info.WorldPosition() + side.direction * (half + kArrowLength),
                                      screen.min + half + kScreenMargin, screen.max - half - kScreenMargin));

    m_pSkeletonHandTouch->Hide();
    PlaySound(SoundType::shouhuo);
    AudioManager::Inst().PlayEffectSound(SoundType::shouhuo, true); // Its echo, a moment later.
}

void SprogGuideHandTouchAnim::ShowHandMoveAnim(const SprogGuideHandMove::Route& route) {
    StopHandTouchGuide();
    Child<SprogGuideHandMove>(kHandMove).ShowHandMoveAnim(route);
    Show();
}

void SprogGuideHandTouchAnim::StopHandTouchGuide() {
    KillTweens(*this);
    StopWeakGuide();
    Hide();
    if (m_pSkeletonHandTouch) {
        // Undoes the mirroring that PlayTap may have left.
        m_pSkeletonHandTouch->SetScale(1);
        m_pSkeletonHandTouch->Hide();
    }
    SetShown(kInfo, false);
    // The drag is scheduled on the child widget, so it has to be stopped there as well.
    Child<SprogGuideHandMove>(kHandMove).StopHandMoveAnim();
}

} // namespace posy

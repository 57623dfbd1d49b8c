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

constexpr float kDragSpeed = 10 * kUnitsPerWorldUnit;
/// Further to the right, the hand comes from the left so as to stay on the screen.
constexpr float kMirrorBeyondX = 350;
/// Nearer to the bottom edge, it comes from above.
constexpr float kHandLength = 200;
constexpr float kArrowLength = 110;
constexpr float kHintPadding = 56;
constexpr float kScreenMargin = 24;

struct HintSide {
    const char* clip;
    Vec2 direction; ///< From the target to the hint.
};
constexpr HintSide kHintSides[] = {{"GuideArrowBottomAnim", {0, 1}},
                                   {"GuideArrowTopAnim", {0, -1}},
                                   {"GuideArrowLeftAnim", {1, 0}},
                                   {"GuideArrowRightAnim", {-1, 0}}};

} // namespace

void SprogGuideHandMove::ShowHandMoveAnim(const Route& route) {
    StopHandMoveAnim();
    m_route = route;
    Show();
    const auto [start, middle, end] = route;
    const auto openAt = [this](Vec2 position) {
        return [this, position] {
            Child("ImgHand1").SetWorldPosition(position);
            Child("ImgHand2").SetWorldPosition(position);
            ShowHands(true, false);
        };
    };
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
}

void SprogGuideHandTouchAnim::ShowHandTouchGuide(Object& target) {
    StopHandTouchGuide();
    m_pTarget = target;
    Delay(*this, 0.2f, [this] { ShowAnim(); });
}

void SprogGuideHandTouchAnim::ShowWeakGuide(Object& target) {
    StopHandTouchGuide();
    m_pTarget = target;
    ShowAnim();
}

void SprogGuideHandTouchAnim::ShowAnim() {
    OnLateUpdate();
    const Vec2 position = Obj().Position();
    const float bottom = Obj().Parent()->LocalRect().min.y;
    Child(kHand).SetScale({position.x > kMirrorBeyondX ? -1 : 1, position.y < bottom + kHandLength ? -1 : 1});
    Child<Skeleton>(kHand).Play("animation", true);
    SetShown(kHand, true);
    Show();
}

void SprogGuideHandTouchAnim::OnLateUpdate() {
    if (m_pTarget)
        Obj().SetWorldPosition(m_pTarget->WorldRect().Center());
}

void SprogGuideHandTouchAnim::ShowHandTouchGuideWithInfo(std::string infoStr, int infoPosTag, float distance) {
    if (infoPosTag < 1 || infoPosTag > std::ssize(kHintSides))
        return;
    const HintSide& side = kHintSides[infoPosTag - 1];
    Object& info = Child(kInfo);
    info.SetPosition(side.direction * distance);

    Object& plate = info.Child("RawImgGuideTextBg");
    Text& text = plate.Child<Text>("TextGuideInfo");
    text.Set(std::move(infoStr));
    plate.SetSize({text.Measure().x + 2 * kHintPadding, plate.Size().y});
    const Vec2 half = plate.Size() / 2.f;
    const Rect screen = Obj().Parent()->WorldRect();
    plate.SetWorldPosition(glm::clamp(info.WorldPosition() + side.direction * (half + kArrowLength),
                                      screen.min + half + kScreenMargin, screen.max - half - kScreenMargin));

    SetShown(kHand, false);
    info.Show();
    info.Get<Animator>().Play(side.clip);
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
    m_pTarget = nullptr;
    Hide();
    SetShown(kHand, false);
    SetShown(kInfo, false);
    Child<SprogGuideHandMove>(kHandMove).StopHandMoveAnim();
}

} // namespace posy

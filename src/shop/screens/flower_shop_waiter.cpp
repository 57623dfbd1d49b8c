/*
 * Moves the waiter by the slot's signals: a start walks him to the table, a finish changes his
 * bubble, and collecting shrinks the bubble and walks him back. These paths all begin with
 * StandAt, which stops running tweens and puts him on a fixed spot, so a signal that comes during
 * a walk cuts it short. The spots are zero until SetSpots is called.
 */
#include "shop/screens/flower_shop_waiter.h"

#include "framework/ui/widgets/hint_motion.h"
#include "runtime/anim/skeleton.h"
#include "runtime/anim/tween.h"
#include "shop/rules/flower_shop_vase_good_make_mgr.h"
#include "shop/screens/shop_widgets.h"

namespace posy {
namespace {

using State = FlowerVaseGoodMakeState;

constexpr float kWalkSeconds = 2;
constexpr float kGrowSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.2f;

State SlotState() {
    return FlowerShopVaseGoodMakeMgr::Inst().GetMakeVaseGoodState();
}

} // namespace

void FlowerShopWaiter::Bind() {
    auto& slot = FlowerShopVaseGoodMakeMgr::Inst();
    slot.started.Add(*this, [this] { OnStartMakeVaseGoodCall(); });
    slot.finished.Add(*this, [this] { StandAtWork(0); });
    slot.collected.Add(*this, [this] { OnVaseGoodCollectCall(); });
}

void FlowerShopWaiter::SetSpots(Vec2 basePos, Vec2 makePos) {
    m_pBasePos = basePos;
    m_pMakePos = makePos;
    if (SlotState() == State::None)
        StandAt(m_pBasePos);
    else
        StandAtWork(0);
}

void FlowerShopWaiter::OnStartMakeVaseGoodCall() {
    StandAt(m_pBasePos);
    SetShown("ImgTipBg", false);
    PoseFigure(Figure(), "walk_1", true);
    Animate(Obj()).MoveTo(m_pMakePos, kWalkSeconds, Ease::Linear).Call([this] { StandAtWork(kGrowSeconds); });
}

void FlowerShopWaiter::OnVaseGoodCollectCall() {
    StandAt(m_pMakePos);
    // One sequence: the bubble shrinks for 0.2 seconds, then it is hidden and the pose changes,
    // then he walks for 2 seconds.
    Animate(Obj())
        .On(Child("ImgTipBg"))
        .ScaleTo(0, kShrinkSeconds)
        .Call([this] {
            SetShown("ImgTipBg", false);
            PoseFigure(Figure(), "walk_2");
        })
        .On(Obj())
        .MoveTo(m_pBasePos, kWalkSeconds, Ease::Linear)
        .Call([this] { StandAt(m_pBasePos); });
}

void FlowerShopWaiter::StandAt(Vec2 spot) const {
    KillTweens(Obj());
    // The bubble is animated as an object of its own, so its pulse has to be stopped separately.
    KillTweens(Child("ImgTipBg"));
    Obj().SetPosition(spot);
    PoseFigure(Figure(), "idle1");
}

Skeleton& FlowerShopWaiter::Figure() const {
    return Child<Skeleton>("SkeletonWaiter");
}

void FlowerShopWaiter::StandAtWork(float growSeconds) const {
    StandAt(m_pMakePos);
    // The state is read at the moment he stands, so the same bubble serves a running and a
    // finished batch.
    SetShown("ImgTipBg/MakeTip", SlotState() == State::Making);
    SetShown("ImgTipBg/TextFinish", SlotState() == State::Over);
    Object& bubble = Child("ImgTipBg");
    // With no time to grow, the bubble starts at full size; otherwise it starts at 0 and grows
    // from there.
    bubble.SetScale(growSeconds > 0 ? 0.f : 1.f);
    bubble.Show();
    Animate(bubble).ScaleTo(1, growSeconds).Call([&bubble] { Pulse(bubble); });
}

} // namespace posy

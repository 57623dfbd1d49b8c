/*
 * Moves one customer through the phases of its visit. `StartPhase` selects a path, `MoveOnRoad`
 * either starts the next leg or ends the phase, and `OnNpcMoveEndCall` chooses what follows: in,
 * to the spot, waiting, on and out, with a stroller going straight from in to on. Waiting has no
 * timer; it ends when `StartMoveOut` is called. One tween handle holds the walk, so whoever starts
 * a new step kills the old one first.
 */
#include "shop/screens/customers/land_road_npc_template.h"

#include "framework/app/ui_mgr.h"
#include "framework/ui/form_mgr.h"
#include "runtime/anim/skeleton.h"
#include "shop/screens/shop_widgets.h"
#include "shop/screens/vase_good_template.h"
#include "tasks/rules/story/npc_config.h"

namespace posy {
namespace {

constexpr float kMoveSpeed = 60;
constexpr float kResumeEndDelay = 0.2f;
constexpr float kAngrySeconds = 4;
constexpr float kBobHeight = 10;
constexpr float kBobSeconds = 0.7f;
constexpr Vec2 kGoodRest{0, 6};

constexpr char kBubble[] = "BtnOrder/SpriteVaseOrderBg";

} // namespace

void LandRoadNpcTemplate::Bind() {
    OnClick("BtnOrder", [this] {
        // Shared before the form opens, because its `OnShow` looks the customer up there.
        UIMgr::Share(*this);
        FormMgr::Inst().ShowSecondForm(FormNames::FormName_FlowerShopOrderDetailForm);
    });
}

void LandRoadNpcTemplate::SetNpcData(const CustomerOrder& order, CustomerRoute route, bool isGuideNpc) {
    m_order = order;
    m_route = std::move(route);
    Child<Skeleton>("SkeletonNpc").SetSkeleton(NpcConfigMgr::Inst().GetNpcDataInListById(order.npcId)->SkeletonRes);
    // A pooled customer may still show the bubble or anger of its last visit.
    SetShown("BtnOrder", false);
    SetShown("SpriteAngeryBg", false);
    // The guide's customer skips the walk and stands on the last point of the way to its spot, so
    // that path must not be empty.
    Obj().SetPosition(isGuideNpc ? m_route.wayToSpot.back() : m_route.wayIn.front());
    if (isGuideNpc)
        return WaitAtSpot();
    StartPhase(Phase::In);
}

const std::vector<Vec2>& LandRoadNpcTemplate::CurrentPath() const {
    switch (m_ePhase) {
    case Phase::In: return m_route.wayIn;
    case Phase::On: return m_route.wayOn;
    case Phase::Out: return m_route.wayOut;
    default: return m_route.wayToSpot;
    }
}

void LandRoadNpcTemplate::StartPhase(Phase phase) {
    m_ePhase = phase;
    // Starts at point 0 without moving the figure, which relies on each path beginning where the
    // last one ended.
    m_nPointIndex = 0;
    MoveOnRoad(false);
}

void LandRoadNpcTemplate::MoveOnRoad(bool isResume) {
    m_pNpcMoveOnRoadSeq.Kill();
    if (!IsAtEndOfPath())
        WalkLeg(false);
    else if (isResume)
        m_pNpcMoveOnRoadSeq = Delay(*this, kResumeEndDelay, [this] { OnNpcMoveEndCall(); });
    else
        OnNpcMoveEndCall();
}

void LandRoadNpcTemplate::WalkLeg(bool isResume) {
    const Vec2 target = CurrentPath()[m_nPointIndex + 1];
    // Measured from where the figure stands, not from the last waypoint, so a shortened leg keeps
    // the same speed: 120 units take 2 seconds.
    const Vec2 leg = target - Obj().Position();
    PoseFigure(Child<Skeleton>("SkeletonNpc"), leg.y >= 0 ? "walk_2" : "walk_1", leg.x < 0);
    m_pNpcMoveOnRoadSeq =
        Animate(Obj()).MoveTo(target, glm::length(leg) / kMoveSpeed, Ease::Linear).Call([this, isResume] {
            ++m_nPointIndex;
            MoveOnRoad(isResume);
        });
}

void LandRoadNpcTemplate::OnNpcMoveEndCall() {
    switch (m_ePhase) {
    case Phase::In: return StartPhase(m_route.wayToSpot.empty() ? Phase::On : Phase::ToSpot);
    case Phase::ToSpot: return WaitAtSpot();
    case Phase::Waiting: return;
    case Phase::On: return StartPhase(Phase::Out);
    case Phase::Out: ReturnToPool();
    }
}

void LandRoadNpcTemplate::OnLandRoadNpcTimeResume(float pauseTime) {
    if (IsWaiting())
        return;
    if (!IsAtEndOfPath()) {
        const Vec2 leg = CurrentPath()[m_nPointIndex + 1] - Obj().Position();
        // A pause of 2 seconds is worth 120 units. With 200 left in the leg, the figure jumps 120
        // and walks the other 80; with 100 left, it lands on the next point and the spare 20 are
        // dropped.
        const float walked = std::max(pauseTime, 0.f) * kMoveSpeed;
        // Also false for a leg of no length, which `normalize` could not handle.
        if (walked < glm::length(leg)) {
            m_pNpcMoveOnRoadSeq.Kill();
            Obj().SetPosition(Obj().Position() + glm::normalize(leg) * walked);
            return WalkLeg(true);
        }
        Obj().SetPosition(CurrentPath()[++m_nPointIndex]);
    }
    MoveOnRoad(true);
}

void LandRoadNpcTemplate::WaitAtSpot() {
    m_ePhase = Phase::Waiting;
    PoseFigure(Child<Skeleton>("SkeletonNpc"), "idle1", true);
    DrawOrder();
    // Sets the tip from the present stock; later changes arrive through the list joined on the
    // next line.
    ShowEnoughTip(m_order.CanDeliver());
    RoadNpcMgr::Inst().AddLandRoadOrderNpc(this);
}

void LandRoadNpcTemplate::Greet() const {
    // A walking figure would lose its walk animation to the wave.
    if (!IsWaiting())
        return;
    auto& figure = Child<Skeleton>("SkeletonNpc");
    figure.Play("idle2");
    figure.Queue("idle1", true);
}

void LandRoadNpcTemplate::DrawOrder() const {
    auto& good = Child<VaseGoodTemplate>("BtnOrder/SpriteVaseOrderBg/ObjVaseGood");
    good.SetVaseGoodId(m_order.vaseGoodId);
    const Vec2 offset = VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(m_order.vaseGoodId)->OffsetPos;
    // The offset is in the good's own units, so it shrinks with it: at scale 0.5, an offset of 10,
    // 20 puts the good at 5, 16.
    good.Obj().SetPosition(kGoodRest + offset * good.Obj().Scale());
    SetShown("BtnOrder", true);
}

void LandRoadNpcTemplate::StartMoveOut(bool isAngery) {
    SetShown("BtnOrder", false);
    ShowEnoughTip(false);
    RoadNpcMgr::Inst().RemoveLandRoadOrderNpc(this);
    // Freed as the customer sets off, so a new one can reserve the spot while this one is still
    // walking away.
    RoadNpcMgr::Inst().FreeOrderSpot(m_order.orderTag);
    SetShown("SpriteAngeryBg", isAngery);
    if (isAngery)
        Delay(*this, kAngrySeconds, [this] { SetShown("SpriteAngeryBg", false); });
    StartPhase(Phase::On);
}

void LandRoadNpcTemplate::OnVaseGoodCountChangeCall(int vaseGoodId, int vaseGoodHaveNum) {
    // Each customer is judged against the whole stock. With 3 held and two customers wanting 2
    // each, both show the tip, and a delivery that leaves 1 clears the other's.
    if (vaseGoodId == m_order.vaseGoodId)
        ShowEnoughTip(vaseGoodHaveNum >= m_order.vaseGoodCount);
}

void LandRoadNpcTemplate::ShowEnoughTip(bool isEnough) {
    Object& bubble = Child(kBubble);
    bubble.Child("SpriteDuiHao").SetActive(isEnough);
    // The running tween doubles as the record of the tip's state, so a stock change that alters
    // nothing does not restart the bobbing.
    if (isEnough == m_pEnoughTipSeq.IsRunning())
        return;
    m_pEnoughTipSeq.Kill();
    bubble.SetPosition(Vec2{0});
    if (!isEnough)
        return;
    m_pEnoughTipSeq = Animate(bubble).Loop();
    // The heights end at 0, where the bubble was reset, so the loop repeats without a jump. One
    // round takes 2.8 seconds.
    for (const float y : {kBobHeight, 0.f, -kBobHeight, 0.f})
        m_pEnoughTipSeq.MoveYTo(y, kBobSeconds, Ease::Linear);
}

} // namespace posy

#pragma once

#include "framework/ui/widget.h"
#include "runtime/anim/tween.h"
#include "shop/rules/road_npc_mgr.h"

namespace posy {

/// The points that a customer passes, in the four stretches of its visit. Each begins where the one before it ends.
struct CustomerRoute {
    std::vector<Vec2> wayIn;
    std::vector<Vec2> wayToSpot; ///< Empty for a stroller.
    std::vector<Vec2> wayOn;
    std::vector<Vec2> wayOut;
};

/// One customer. It walks its route, waits at its spot under a bubble if it has an order, and in the end goes back
/// to the pool. Its walk goes on while the map is hidden.
///
/// The one whose bubble was tapped last is `UIMgr::Shared<LandRoadNpcTemplate>()`.
class LandRoadNpcTemplate : public Widget, public IDRoadOrderNpc {
public:
    /// The guide's customer stands at its spot at once.
    void SetNpcData(const CustomerOrder& order, CustomerRoute route, bool isGuideNpc);
    CustomerOrder& GetOrder() { return m_order; }
    bool IsWaiting() const { return m_ePhase == Phase::Waiting; }
    /// Waves once, if it is waiting at its spot.
    void Greet() const;
    /// Leaves the spot, and frees it.
    void StartMoveOut(bool isAngery);
    /// Makes up for time in the background, but by no more than the present leg.
    void OnLandRoadNpcTimeResume(float pauseTime);

    void OnVaseGoodCountChangeCall(int vaseGoodId, int vaseGoodHaveNum) override;
    Object& GetBtnOrder() const override { return Child("BtnOrder"); }

private:
    enum class Phase { In, ToSpot, Waiting, On, Out };

    void Bind() override;
    void DrawOrder() const;
    const std::vector<Vec2>& CurrentPath() const;
    bool IsAtEndOfPath() const { return m_nPointIndex + 1 >= CurrentPath().size(); }
    void StartPhase(Phase phase);
    void MoveOnRoad(bool isResume);
    void WalkLeg(bool isResume);
    void OnNpcMoveEndCall();
    void WaitAtSpot();
    void ShowEnoughTip(bool isEnough);

    CustomerOrder m_order;
    CustomerRoute m_route;
    Phase m_ePhase = Phase::In;
    std::size_t m_nPointIndex = 0; ///< Of the point last reached.
    /// The present leg, or the wait for the end of a phase: never both, so that no phase ends twice.
    Tween m_pNpcMoveOnRoadSeq;
    Tween m_pEnoughTipSeq;
};

} // namespace posy

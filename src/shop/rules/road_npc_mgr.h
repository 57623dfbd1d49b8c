#pragma once

#include "runtime/core/context.h"
#include "runtime/core/signal.h"

#include <array>

namespace posy {

class Object;

/// Who a road customer is and what it wants. A stroller has only its `npcId`.
struct CustomerOrder {
    int npcId = 0;
    int orderTag = 0; ///< The spot where it waits.
    int vaseGoodId = 0;
    int vaseGoodCount = 0;
    bool isDelivered = false;

    int GetGold() const;
    bool CanDeliver() const;
    /// Trades the goods for the gold, once, leaving the HUD's count for the caller to refresh.
    bool Deliver();
};

/// A customer who waits at a spot with its bubble shown.
class IDRoadOrderNpc {
public:
    virtual ~IDRoadOrderNpc() = default;
    virtual void OnVaseGoodCountChangeCall(int vaseGoodId, int vaseGoodHaveNum) = 0;
    /// The bubble, for a guide to point at.
    virtual Object& GetBtnOrder() const = 0;
};

/// Decides whether customers come, who they are and what they order, and knows who is waiting.
class RoadNpcMgr : public Singleton<RoadNpcMgr> {
public:
    static constexpr int kOrderSpotCount = 3;
    /// The customer of the first guide, who stands at a spot of its own.
    static constexpr CustomerOrder kGuideOrder{21004, kOrderSpotCount + 1, 14000, 1};

    void InitData();
    bool IsRoadNpcUnlocked() const { return m_nRoadNpcLockState == 1; }
    void UnlockRoadNpc();

    /// The next customer. With a free spot and a good to want, it reserves that spot; otherwise it strolls.
    CustomerOrder DrawCustomer();
    /// For a customer who starts to leave. A stroller's or the guide's tag frees nothing.
    void FreeOrderSpot(int orderTag);

    void AddLandRoadOrderNpc(Ref<IDRoadOrderNpc> npc) { m_pLandRoadOrderNpcList.push_back(npc); }
    void RemoveLandRoadOrderNpc(Ref<IDRoadOrderNpc> npc) { std::erase(m_pLandRoadOrderNpcList, npc); }
    /// The waiting customers that still exist, in order of arrival.
    std::vector<Ref<IDRoadOrderNpc>> GetLandRoadOrderNpcList() const;
    void OnVaseGoodCountChangeCall(int vaseGoodId, int vaseGoodHaveNum) const;

    /// Customers may come from now on.
    Signal<> unlocked;
    /// The guide is about to point at its customer, who must be standing there when this returns.
    Signal<> guideCustomerRequested;

private:
    int m_nRoadNpcLockState = 0;
    std::array<bool, kOrderSpotCount> m_lOrderPosState{}; ///< Whether each spot is reserved.
    std::vector<Ref<IDRoadOrderNpc>> m_pLandRoadOrderNpcList;
};

} // namespace posy

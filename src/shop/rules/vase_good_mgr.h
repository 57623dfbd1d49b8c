#pragma once

#include "shop/rules/vase_config.h"

#include <set>

namespace posy {

/// Knows which vase goods the player can make, and draws the one that a customer asks for.
class VaseGoodMgr : public Singleton<VaseGoodMgr> {
public:
    void InitData();
    void OnPlayerLvUpOrFlowerUnlockCall();

    /// Its vase and its three flowers are unlocked.
    bool IsCanMakeVaseGood(int vaseGoodId) const;
    bool IsVaseUnlock(int vaseId) const;
    /// How many vase goods of this quality there are, makeable yet or not.
    static int GetVaseCanMakeVaseGoodsTypeNum(int quality);
    /// A makeable good, the better qualities more often as the level rises; 0 when the draw finds none.
    int GetRandomVaseGoodOrderId() const;

    int GetVaseUnlcokTipState(int vaseId) const { return m_pTippedVaseIds.contains(vaseId) ? 1 : 0; }
    /// The first unlocked vase that has not been announced, or 0.
    int GetNotTipVaseUnlockVaseId() const;
    void OnVaseUnlockShowTipCall(int vaseId);

private:
    /// Files the good under its quality, if it can be made.
    bool AddIfMakeable(int vaseGoodId);
    std::vector<int> DrawOrderCandidates() const;

    std::array<std::vector<int>, VaseGoodsData::kMaxQuality> m_pCanMakeVaseGoodIds; ///< By quality.
    std::vector<int> m_pCanNotMakeVaseGoodIds;
    std::set<int> m_pTippedVaseIds;
};

} // namespace posy

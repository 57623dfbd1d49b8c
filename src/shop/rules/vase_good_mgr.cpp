/*
 * Sorts the vase goods into those the player can make, kept by quality, and those still locked,
 * then draws customer orders from the first group. `InitData` does the sorting, and each level-up
 * or flower unlock moves newly makeable goods across; none moves back. It needs the vase and goods
 * tables, the player's level and the flower unlocks in place, or goods stay among the locked until
 * the next such call. Announced vases are tracked separately, in a set mirrored in the save data.
 */
#include "shop/rules/vase_good_mgr.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/rules/player_mgr.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "runtime/core/random.h"

#include <algorithm>

namespace posy {
namespace {

constexpr int kRollCount = 100;

/// From `minLevel` on, a roll picks the first quality whose bound lies above it.
struct QualityOdds {
    int minLevel;
    int bestQuality;
    std::array<int, VaseGoodsData::kMaxQuality> bounds;
};

// Rows run from the highest level down, because the search takes the first that fits. At level 26
// the qualities 1 to 5 get 2, 8, 15, 25 and 50 rolls in a hundred.
constexpr QualityOdds kQualityOdds[] = {
    {26, 5, {2, 10, 25, 50, kRollCount}},
    {21, 4, {5, 25, 50, kRollCount}},
    {16, 3, {10, 40, kRollCount}},
    {11, 2, {30, kRollCount}},
};

std::string TipKey(int vaseId) {
    return SaveKey(SaveDataDefine::DS_UnlockVaseTipState, vaseId);
}

} // namespace

void VaseGoodMgr::InitData() {
    for (const int vaseId : VaseConfigMgr::Inst().GetVaseIdList()) {
        if (SaveDataMgr::Inst().GetIntSaveData(TipKey(vaseId), 0, 0, 1) == 1)
            m_pTippedVaseIds.insert(vaseId);
    }
    for (const int id : VaseGoodsConfigMgr::Inst().GetVaseGoodIds()) {
        if (!AddIfMakeable(id))
            m_pCanNotMakeVaseGoodIds.push_back(id);
    }
}

void VaseGoodMgr::OnPlayerLvUpOrFlowerUnlockCall() {
    // Walks backwards, so an erase shifts only ids already checked. With a, b, c and b makeable,
    // `erase` returns c's new place, and the next step back lands on a.
    for (auto id = m_pCanNotMakeVaseGoodIds.end(); id != m_pCanNotMakeVaseGoodIds.begin();) {
        if (AddIfMakeable(*--id))
            id = m_pCanNotMakeVaseGoodIds.erase(id);
    }
}

bool VaseGoodMgr::AddIfMakeable(int vaseGoodId) {
    if (!IsCanMakeVaseGood(vaseGoodId))
        return false;
    // The lookup cannot be null here, as `IsCanMakeVaseGood` has just found the same row.
    const int quality = VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(vaseGoodId)->Quality;
    m_pCanMakeVaseGoodIds[quality - 1].push_back(vaseGoodId);
    return true;
}

bool VaseGoodMgr::IsCanMakeVaseGood(int vaseGoodId) const {
    const VaseGoodsData* good = VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(vaseGoodId);
    const auto isUnlocked = [](int flowerId) { return FlowerUnlockAndStarMgr::Inst().IsFlowerUnlocked(flowerId); };
    return good && std::ranges::all_of(good->GetFlowerIds(), isUnlocked) && IsVaseUnlock(good->VaseId);
}

bool VaseGoodMgr::IsVaseUnlock(int vaseId) const {
    const VaseData* vase = VaseConfigMgr::Inst().GetVaseDataInListById(vaseId);
    return vase && PlayerMgr::Inst().PlayerLv() >= vase->UnlockLv;
}

int VaseGoodMgr::GetVaseCanMakeVaseGoodsTypeNum(int quality) {
    const ItemConfigMgr& items = ItemConfigMgr::Inst();
    const auto hasQuality = [&](int itemId) { return items.GetItemDataById(itemId)->Quality == quality; };
    return static_cast<int>(std::ranges::count_if(items.GetItemIdsByItemType(ItemTypeEnum::VaseGoodType), hasQuality));
}

int VaseGoodMgr::GetRandomVaseGoodOrderId() const {
    const std::vector<int> ids = DrawOrderCandidates();
    return ids.empty() ? 0 : RandomPick(ids);
}

std::vector<int> VaseGoodMgr::DrawOrderCandidates() const {
    const int level = PlayerMgr::Inst().PlayerLv();
    const auto odds = std::ranges::find_if(kQualityOdds, [&](const QualityOdds& row) { return level >= row.minLevel; });
    // Below level 11 no row fits, and only quality 1 is asked for.
    if (odds == std::end(kQualityOdds))
        return m_pCanMakeVaseGoodIds[0];

    const int roll = RandomRange(0, kRollCount);
    int drawn = 0;
    // At level 18 the bounds are 10, 40, 100: a roll of 35 passes 10 and stops at 40, so `drawn`
    // is 1, meaning quality 2. The last bound equals `kRollCount`, so the loop ends before the
    // unused zeros.
    while (roll >= odds->bounds[drawn])
        ++drawn;
    // Quality 1 is returned even when empty, which makes the order id 0 and the customer a
    // stroller.
    if (drawn == 0 || !m_pCanMakeVaseGoodIds[drawn].empty())
        return m_pCanMakeVaseGoodIds[drawn];

    // Nothing of that quality can be made yet: any that this level may ask for will do.
    std::vector<int> ids;
    for (int i = 0; i < odds->bestQuality; ++i)
        ids.insert(ids.end(), m_pCanMakeVaseGoodIds[i].begin(), m_pCanMakeVaseGoodIds[i].end());
    return ids;
}

int VaseGoodMgr::GetNotTipVaseUnlockVaseId() const {
    for (const int vaseId : VaseConfigMgr::Inst().GetVaseIdList()) {
        // Gives the same vase again until `OnVaseUnlockShowTipCall` marks it.
        if (IsVaseUnlock(vaseId) && !m_pTippedVaseIds.contains(vaseId))
            return vaseId;
    }
    return 0;
}

void VaseGoodMgr::OnVaseUnlockShowTipCall(int vaseId) {
    m_pTippedVaseIds.insert(vaseId);
    SaveDataMgr::Inst().SetIntSaveData(TipKey(vaseId), 1);
}

} // namespace posy

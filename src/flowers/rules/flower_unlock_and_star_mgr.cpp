/*
 * Keeps each flower's lock state and stars, and sorts the flowers into lists that the shop, the
 * greenhouse and the seed picker read. A flower starts among the locked ones, moves to those that
 * can be unlocked when the player reaches its level, and joins the unlocked and seedable lists
 * once bought. InitData needs the flower catalogue and the player's level, and must load the lock
 * states before the seedable list, which is checked against them and can be rebuilt from them.
 * Purchases check the whole price first, then take it, then save the progress and tell the
 * listeners.
 */
#include "flowers/rules/flower_unlock_and_star_mgr.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/rules/item_mgr.h"
#include "economy/rules/player_mgr.h"
#include "flowers/rules/cultivate_config_mgr.h"
#include "flowers/rules/gene_config_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "framework/platform/dot_data_mgr.h"
#include "land/rules/flower_seedling_mgr.h"
#include "shop/rules/vase_good_mgr.h"
#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/task_mgr.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace posy {
namespace {

// These values are saved and also used by DefaultLockState. They run opposite to PenLock, where 1
// means unlocked.
constexpr int kUnlocked = 0;
constexpr int kLocked = 1;

// The id must be in the catalogue, as the row is dereferenced unchecked.
const GeneData& Flower(int flowerId) {
    return *GeneConfigMgr::Inst().GetGeneDataByFlowerId(flowerId);
}

bool IsLevelReached(int flowerId) {
    return PlayerMgr::Inst().PlayerLv() >= Flower(flowerId).UnlockLv;
}

bool HasSeedlings(int flowerId) {
    return FlowerSeedlingMgr::Inst().GetFlowerSeedingAllNumByFlowerId(flowerId) > 0;
}

bool Contains(const std::vector<int>& flowerIds, int flowerId) {
    return std::ranges::find(flowerIds, flowerId) != flowerIds.end();
}

// Appends to the target without clearing it, and keeps the order within both lists. At level 5,
// flowers needing levels 3, 8 and 5 split so that the first and third move and the second stays.
void MoveReachedFlowers(std::vector<int>& from, std::vector<int>& to) {
    std::ranges::copy_if(from, std::back_inserter(to), IsLevelReached);
    std::erase_if(from, IsLevelReached);
}

} // namespace

int FlowerNeed::Held() const {
    return isSeedling ? FlowerSeedlingMgr::Inst().GetFlowerSeedingAllNumByFlowerId(itemId)
                      : ItemMgr::Inst().GetItemHaveCountByItemId(itemId);
}

// Does not check what is held. Callers test IsMet on the needs beforehand, so that a price is not
// taken in part.
void FlowerNeed::Spend() const {
    if (isSeedling)
        FlowerSeedlingMgr::Inst().CostFlowerSeedingByFlowerId(itemId, num);
    else
        ItemMgr::Inst().AddItemHaveCountByItemId(itemId, -num);
}

void FlowerUnlockAndStarMgr::InitData() {
    // The gold tag is the upper bound, which puts the gold flowers last in m_pAllFlowerIds.
    for (int quality = 1; quality <= CommonMgr::GoldQualityFlowerQualityTag; ++quality) {
        for (const int flowerId : GeneConfigMgr::Inst().GetQualityFlowerIdsByQuality(quality))
            LoadFlower(Flower(flowerId));
    }
    // LoadFlower files locked flowers without regard to level, so those already within reach are
    // moved here.
    MoveReachedFlowers(m_pLockFlowerIds, m_pCanUnlockFlowerIds);
    LoadSeedableList();
    SplitSeedableListByLevel();
}

void FlowerUnlockAndStarMgr::LoadFlower(const GeneData& flower) {
    SaveDataMgr& save = SaveDataMgr::Inst();
    const int id = flower.FlowerId;
    m_pAllFlowerIds.push_back(id);
    m_progress[id] = {
        .lockState = save.GetIntSaveData(SaveKey(SaveDataDefine::DS_FlowerLockState, id), flower.DefaultLockState),
        .starLv = save.GetIntSaveData(SaveKey(SaveDataDefine::DS_FlowerStarLv, id), 1, 1, flower.MaxLv),
    };
    // Gold flowers get progress and a place in the full list, but neither of these two lists,
    // which keeps them from being offered for unlocking.
    if (flower.Quality != CommonMgr::GoldQualityFlowerQualityTag)
        (IsFlowerUnlocked(id) ? m_pUnlockFlowerIds : m_pLockFlowerIds).push_back(id);
}

void FlowerUnlockAndStarMgr::LoadSeedableList() {
    SaveDataMgr::Inst().Read(SaveDataDefine::DS_CanSeedFlowerIds, "0", [this](SavedString& saved) {
        const bool isEmpty = saved.Whole().empty() || saved.Whole() == "0";
        m_pCanBeSeededFlowerIds = isEmpty ? std::vector<int>{} : saved.Ints();
        // The ids must be known because the level split looks up their rows unchecked.
        for (const int flowerId : m_pCanBeSeededFlowerIds)
            SavedString::Require(m_progress.contains(flowerId), "it names an unknown flower");
    });
    if (!m_pCanBeSeededFlowerIds.empty())
        return;
    // A new game, or a rejected list: a flower is unlocked only once, so the lock states must fill it.
    std::ranges::copy_if(m_pAllFlowerIds, std::back_inserter(m_pCanBeSeededFlowerIds),
                         [this](int flowerId) { return IsFlowerUnlocked(flowerId); });
    SaveSeedableList();
}

void FlowerUnlockAndStarMgr::SaveSeedableList() const {
    // Written in unlocking order: flowers 101 and 205 become "101_205".
    SaveDataMgr::Inst().SetStringSaveData(SaveDataDefine::DS_CanSeedFlowerIds,
                                          fmt::to_string(fmt::join(m_pCanBeSeededFlowerIds, "_")));
}

void FlowerUnlockAndStarMgr::SplitSeedableListByLevel() {
    // Both halves are rebuilt from the full list, which lets UnlockFlower add to that list alone.
    // Without the clear, flowers already within reach would be appended a second time.
    m_pCanBeSeededUnlockFlowerIds.clear();
    m_pCanNotBeSeededUnlockFlowerIds = m_pCanBeSeededFlowerIds;
    MoveReachedFlowers(m_pCanNotBeSeededUnlockFlowerIds, m_pCanBeSeededUnlockFlowerIds);
}

bool FlowerUnlockAndStarMgr::TryBuyFlower(int flowerId) {
    // Being in the can-unlock list proves that the flower is locked and its level reached; the
    // price check looks at neither.
    if (!Contains(m_pCanUnlockFlowerIds, flowerId) || !FlowerSeedIsMeetUnlockConditon(flowerId))
        return false;
    PlayerMgr::Inst().AddPlayerGoldCount(-Flower(flowerId).UnlockCost, SystemTypeEnum::Laboratory, true);
    std::ranges::for_each(GetUnlockNeeds(Flower(flowerId)), &FlowerNeed::Spend);
    UnlockFlower(flowerId);
    return true;
}

bool FlowerUnlockAndStarMgr::TryBuyStar(int flowerId) {
    // The lock is tested here because IsFlowerCanStarUp accepts locked flowers. An unknown id
    // reads as unlocked but fails the second check, as it has no row.
    if (!IsFlowerUnlocked(flowerId) || !IsFlowerCanStarUp(flowerId, GeneConfigMgr::kAnyQuality))
        return false;
    const int starLv = GetFlowerStarLv(flowerId);
    std::ranges::for_each(GetStarUpNeedItemAndNum(starLv), &FlowerNeed::Spend);
    SetFlowerStarLv(flowerId, starLv + 1);
    return true;
}

void FlowerUnlockAndStarMgr::UnlockFlower(int flowerId) {
    const auto progress = m_progress.find(flowerId);
    // Stops an unknown or already unlocked flower from being listed and reported again.
    if (progress == m_progress.end() || progress->second.lockState != kLocked)
        return;
    progress->second.lockState = kUnlocked;
    SaveDataMgr::Inst().SetIntSaveData(SaveKey(SaveDataDefine::DS_FlowerLockState, flowerId), kUnlocked);
    if (!Contains(m_pCanBeSeededFlowerIds, flowerId)) // It is there already if its lock state was lost.
        m_pCanBeSeededFlowerIds.push_back(flowerId);
    SaveSeedableList();
    // The flower may be in either list, as a caller can unlock it below its level; erasing an
    // absent id does nothing.
    std::erase(m_pCanUnlockFlowerIds, flowerId);
    std::erase(m_pLockFlowerIds, flowerId);
    InsertUnlocked(flowerId);
    SplitSeedableListByLevel();

    // The listeners are told last, when the lists and the save already show the flower as
    // unlocked.
    VaseGoodMgr::Inst().OnPlayerLvUpOrFlowerUnlockCall();
    canUnlockListChanged();
    RefreshStarUpHint();
    TaskMgr::Inst().OnFlowerUnlockChangeTaskNeed(flowerId);
    DotDataMgr::Inst().OnFlowerUnlockCall();
}

void FlowerUnlockAndStarMgr::InsertUnlocked(int flowerId) {
    // The loaded order also weighs the item level, so the list is searched from its end, not bisected.
    const auto rank = [](int id) { return std::pair(Flower(id).Quality, id); };
    // Finds the last flower that ranks no higher than the new one; `before.base()` is the position
    // just after it. With (quality, id) pairs (1, 11), (2, 20), (2, 25), (3, 30), the flower (2,
    // 22) goes between 20 and 25. If none qualifies, it goes to the front.
    const auto before = std::find_if(m_pUnlockFlowerIds.rbegin(), m_pUnlockFlowerIds.rend(),
                                     [&](int other) { return rank(other) <= rank(flowerId); });
    m_pUnlockFlowerIds.insert(before.base(), flowerId);
}

void FlowerUnlockAndStarMgr::SetFlowerStarLv(int flowerId, int starLv) {
    // Read before the overwrite, because the task call needs both levels. The new level is stored
    // as given, so the caller must keep it within the flower's MaxLv.
    const int oldLv = GetFlowerStarLv(flowerId);
    if (starLv == oldLv)
        return;
    m_progress[flowerId].starLv = starLv;
    SaveDataMgr::Inst().SetIntSaveData(SaveKey(SaveDataDefine::DS_FlowerStarLv, flowerId), starLv);
    TaskMgr::Inst().OnFlowerLvUpChangeTaskNeed(flowerId, starLv, oldLv);
    RefreshStarUpHint();
    DotDataMgr::Inst().OnFlowerStarUpCall(starLv);
}

void FlowerUnlockAndStarMgr::OnPlayerLvUpCall() {
    // Flowers only move up: nothing here returns one to a list for unreached levels.
    MoveReachedFlowers(m_pLockFlowerIds, m_pCanUnlockFlowerIds);
    MoveReachedFlowers(m_pCanNotBeSeededUnlockFlowerIds, m_pCanBeSeededUnlockFlowerIds);
    canUnlockListChanged();
    RefreshStarUpHint();
}

void FlowerUnlockAndStarMgr::RefreshStarUpHint() const {
    if (SystemOpenMgr::Inst().IsSystemOpened(SystemTypeEnum::CultivateManual))
        starUpHintChanged();
}

bool FlowerUnlockAndStarMgr::IsFlowerUnlocked(int flowerId) const {
    const auto progress = m_progress.find(flowerId);
    return progress == m_progress.end() || progress->second.lockState == kUnlocked;
}

int FlowerUnlockAndStarMgr::GetFlowerStarLv(int flowerId) const {
    const auto progress = m_progress.find(flowerId);
    return progress == m_progress.end() ? 1 : progress->second.starLv;
}

FlowerUnlockState FlowerUnlockAndStarMgr::GetFlowerUnlockState(int flowerId) const {
    if (IsFlowerUnlocked(flowerId))
        return FlowerUnlockState::Unlocked;
    // Decided by list, not by level, so a gold flower that is still locked reads as Locked at any
    // level.
    return Contains(m_pCanUnlockFlowerIds, flowerId) ? FlowerUnlockState::CanUnlock : FlowerUnlockState::Locked;
}

const std::vector<int>& FlowerUnlockAndStarMgr::GetGoldQuilityFlowerIds() {
    return GeneConfigMgr::Inst().GetQualityFlowerIdsByQuality(CommonMgr::GoldQualityFlowerQualityTag);
}

std::vector<int> FlowerUnlockAndStarMgr::GetCanBeSeededFlowerIds() const {
    std::vector<int> listed;
    if (SystemOpenMgr::Inst().IsSystemOpened(SystemTypeEnum::Cultivate))
        listed = m_pCanBeSeededUnlockFlowerIds;
    // Adds flowers that have seedlings, whatever their list. With the greenhouse open, {3, 7}
    // within reach and seedlings held of 7 and of locked flower 12, the result is {3, 7, 12}.
    // Before it opens, the list starts empty, so the first source is needed as well.
    for (const auto* source : {&m_pCanBeSeededUnlockFlowerIds, &m_pCanNotBeSeededUnlockFlowerIds,
                               &m_pCanUnlockFlowerIds, &m_pLockFlowerIds, &GetGoldQuilityFlowerIds()}) {
        for (const int flowerId : *source) {
            if (HasSeedlings(flowerId) && !Contains(listed, flowerId))
                listed.push_back(flowerId);
        }
    }
    return listed;
}

std::vector<int> FlowerUnlockAndStarMgr::GetCanBeSeededAndNameAccordStrFlowerIds(std::string_view typed) const {
    const auto terms = CommonMgr::GetStringChangeToAccourdStrArr(typed);
    std::vector<int> flowerIds = GetCanBeSeededFlowerIds();
    std::erase_if(flowerIds, [&](int flowerId) {
        // A flower's id is also its item's id, so the names come from the item table.
        const ItemData& item = *ItemConfigMgr::Inst().GetItemDataById(flowerId);
        return !CommonMgr::IsNameAccordString(item.NameCn, item.NameEn, terms);
    });
    return flowerIds;
}

std::vector<FlowerNeed> FlowerUnlockAndStarMgr::GetStarUpNeedItemAndNum(int starLv) {
    // There is no next star, hence no price. An empty price counts as met in `all_of`, so callers
    // must test the level separately, as IsFlowerCanStarUp does with MaxLv.
    if (starLv >= kMaxFlowerStarLv)
        return {};
    switch (starLv) {
    case 3: return {{10202, 10}, {10214, 5}};
    case 2: return {{10201, 10}, {10214, 5}};
    // Going from star 1 to 2 takes 5 of item 10200; from 2 to 3 takes 10 of 10201 and 5 of 10214.
    default: return {{10200, 5}};
    }
}

bool FlowerUnlockAndStarMgr::IsFlowerCanStarUp(int flowerId, int qualityTag) const {
    const GeneData* flower = GeneConfigMgr::Inst().GetGeneDataByFlowerId(flowerId);
    if (!flower || (qualityTag != GeneConfigMgr::kAnyQuality && qualityTag != flower->Quality))
        return false;
    const int starLv = GetFlowerStarLv(flowerId);
    return starLv < flower->MaxLv && std::ranges::all_of(GetStarUpNeedItemAndNum(starLv), &FlowerNeed::IsMet);
}

bool FlowerUnlockAndStarMgr::IsHaveCanStarUpSeed(int qualityTag) const {
    // Searches unlocked flowers only, since IsFlowerCanStarUp would also accept a locked one.
    return std::ranges::any_of(m_pUnlockFlowerIds,
                               [&](int flowerId) { return IsFlowerCanStarUp(flowerId, qualityTag); });
}

std::vector<FlowerNeed> FlowerUnlockAndStarMgr::GetUnlockNeeds(const GeneData& flower) {
    std::vector<FlowerNeed> needs;
    // A seed id of 0 means no seedlings are asked for. A seed pair {7, 3} with item 10200 and
    // count 5 gives two needs: 3 seedlings of flower 7, and 5 of the item.
    if (const auto [seedId, seedNum] = flower.UnlockNeedSeedIdAndNum; seedId > 0)
        needs.push_back({.itemId = seedId, .num = seedNum, .isSeedling = true});
    for (std::size_t i = 0; i < flower.UnlockNeedItemIds.size(); ++i)
        needs.push_back({flower.UnlockNeedItemIds[i], flower.UnlockNeedItemNums[i]});
    return needs;
}

bool FlowerUnlockAndStarMgr::FlowerSeedIsMeetUnlockConditon(int flowerId) {
    const GeneData* flower = GeneConfigMgr::Inst().GetGeneDataByFlowerId(flowerId);
    return flower && std::ranges::all_of(GetUnlockNeeds(*flower), &FlowerNeed::IsMet) &&
           PlayerMgr::Inst().GetPlayerGoldCount() >= flower->UnlockCost;
}

} // namespace posy

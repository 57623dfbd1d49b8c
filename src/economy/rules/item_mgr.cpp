/*
 * Keeps the number of each item owned, writes changes to the save and passes them on to tasks,
 * land, flowers and road NPCs. `InitData` fills the map from the item table, and from then on its
 * keys decide which ids are known. Both ways of changing a count end in `StoreCount`. Apart from
 * the counts, the items of a kind are sorted by whether a task may ask for them, which depends on
 * the player's level and on what is unlocked.
 */
#include "economy/rules/item_mgr.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/rules/player_mgr.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "shop/rules/road_npc_mgr.h"
#include "shop/rules/vase_good_mgr.h"
#include "tasks/rules/families/land_unlock_task_mgr.h"
#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/task_mgr.h"

#include <algorithm>

namespace posy {
namespace {

enum class Availability { Now, AfterUnlock, Never };

// The first test that applies decides, so the order matters: an item of level 0 is available at
// once, even if it is a flower that is still locked.
Availability AvailabilityOf(const ItemData& item, int minLv, int maxLv) {
    using enum Availability;
    if (item.ItmeLv <= 0)
        return Now;
    // The player's level caps the range. With `minLv` 3, `maxLv` 10 and a player at level 7, items
    // of levels 3 to 7 go on to the next tests and one of level 8 is out.
    if (item.ItmeLv < minLv || item.ItmeLv > std::min(maxLv, PlayerMgr::Inst().PlayerLv()))
        return Never;
    if (item.Type == ItemTypeEnum::VaseGoodType)
        return VaseGoodMgr::Inst().IsCanMakeVaseGood(item.ID) ? Now : AfterUnlock;
    if (item.Type != ItemTypeEnum::FlowerType)
        return Now;
    // Stands before the unlock test, so a flower of this quality is left out even when it is
    // unlocked.
    if (item.Quality == CommonMgr::GoldQualityFlowerQualityTag)
        return Never;
    if (FlowerUnlockAndStarMgr::Inst().IsFlowerUnlocked(item.ID))
        return Now;
    // A locked flower counts as obtainable later only once the laboratory is open.
    return SystemOpenMgr::Inst().IsSystemOpened(SystemTypeEnum::Laboratory) ? AfterUnlock : Never;
}

std::string CountKey(int itemId) {
    return SaveKey(SaveDataDefine::DS_ItemHaveCount, itemId);
}

} // namespace

void ItemMgr::InitData() {
    // The item table must be set by now: an id that gets no entry here is ignored by both
    // functions that change counts.
    for (const int id : ItemConfigMgr::Inst().GetAllItemIds())
        m_pItemHaveCountDic[id] = SaveDataMgr::Inst().GetIntSaveData(CountKey(id), CommonMgr::GetItemDefalutCount(id));
}

int ItemMgr::GetItemHaveCountByItemId(int itemId) const {
    const auto found = m_pItemHaveCountDic.find(itemId);
    return found == m_pItemHaveCountDic.end() ? 0 : found->second;
}

void ItemMgr::SetItemHaveCountByItemId(int itemId, int saveCount) {
    // An unchanged count is neither saved nor announced. The value is stored as given, so a caller
    // that may come out below 0 has to clamp it first, as `PlayerMgr` does.
    if (m_pItemHaveCountDic.contains(itemId) && saveCount != GetItemHaveCountByItemId(itemId))
        StoreCount(itemId, saveCount);
}

int ItemMgr::AddItemHaveCountByItemId(int itemId, int addCount) {
    if (addCount == 0 || !m_pItemHaveCountDic.contains(itemId))
        return 0;
    // The addition saturates first, since a wrapped sum would be negative and end up as 0. Owning
    // 5 and adding -8 gives 0.
    const int count = std::max(0, CommonMgr::SaturatingAdd(GetItemHaveCountByItemId(itemId), addCount));
    StoreCount(itemId, count);
    return count;
}

std::vector<int> ItemMgr::GetTypeItemIdsBetweenLvs(ItemTypeEnum itemType, int minLv, int maxLv,
                                                   std::vector<int>& unlockIds, std::vector<int>& canUnlockIds) const {
    const ItemConfigMgr& items = ItemConfigMgr::Inst();
    unlockIds.clear();
    canUnlockIds.clear();
    for (const int id : items.GetItemIdsByItemType(itemType)) {
        const ItemData* item = items.GetItemDataById(id);
        // The currency ids are listed even without a row, hence the null test.
        const Availability availability = item ? AvailabilityOf(*item, minLv, maxLv) : Availability::Never;
        if (availability != Availability::Never)
            (availability == Availability::Now ? unlockIds : canUnlockIds).push_back(id);
    }
    std::vector<int> all = unlockIds;
    all.insert(all.end(), canUnlockIds.begin(), canUnlockIds.end());
    return all;
}

void ItemMgr::StoreCount(int itemId, int count) {
    // The map and the save are updated before anyone is told, so a listener that reads the count
    // back gets the new one.
    m_pItemHaveCountDic[itemId] = count;
    SaveDataMgr::Inst().SetIntSaveData(CountKey(itemId), count);
    OnItemHaveCountChange(itemId, count);
}

void ItemMgr::OnItemHaveCountChange(int itemId, int itemHaveCount) {
    TaskMgr::Inst().OnItemHaveNumChangeTaskNeed(itemId, itemHaveCount);
    if (itemId == CommonMgr::GoldItemId)
        LandUnlockTaskMgr::Inst().OnPlayerGoldChangeCall();
    // The row is used without a null test: only ids in the map get here, and these were taken from
    // the item table.
    const ItemTypeEnum type = ItemConfigMgr::Inst().GetItemDataById(itemId)->Type;
    if (type == ItemTypeEnum::NormalType)
        FlowerUnlockAndStarMgr::Inst().OnItemHaveCountChange();
    else if (type == ItemTypeEnum::VaseGoodType)
        RoadNpcMgr::Inst().OnVaseGoodCountChangeCall(itemId, itemHaveCount);
}

} // namespace posy

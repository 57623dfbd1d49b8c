#pragma once

#include "economy/rules/item_type.h"
#include "runtime/core/context.h"

#include <unordered_map>
#include <vector>

namespace posy {

/// The wallet: how many of each item the player owns. Change currencies through `PlayerMgr`, which also tells the
/// HUD. Nothing here refuses a spend, so read the count first.
class ItemMgr : public Singleton<ItemMgr> {
public:
    void InitData();

    /// 0 for an unknown id, and for every id before `InitData`.
    int GetItemHaveCountByItemId(int itemId) const;
    void SetItemHaveCountByItemId(int itemId, int saveCount);
    /// Adds a signed amount, stopping at 0. Returns the new count; 0 for an amount of 0 or an unknown id.
    int AddItemHaveCountByItemId(int itemId, int addCount);

    /// The items of a kind that a task may ask for: those that the player can get now (`unlockIds`), followed by
    /// those that need something unlocked first (`canUnlockIds`).
    std::vector<int> GetTypeItemIdsBetweenLvs(ItemTypeEnum itemType, int minLv, int maxLv, std::vector<int>& unlockIds,
                                              std::vector<int>& canUnlockIds) const;

private:
    void StoreCount(int itemId, int count);
    static void OnItemHaveCountChange(int itemId, int itemHaveCount);

    std::unordered_map<int, int> m_pItemHaveCountDic;
};

} // namespace posy

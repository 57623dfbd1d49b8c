#pragma once

#include "economy/rules/item_type.h"
#include "framework/data/config_table.h"
#include "runtime/core/context.h"

#include <array>
#include <map>
#include <string>

namespace posy {

/// Anything that the player can hold, the currencies included.
struct ItemData {
    int ID = 0;
    std::string NameCn, NameEn;
    ItemTypeEnum Type = ItemTypeEnum::None;
    std::string DesCn, DesEn;
    int ItmeLv = 0; ///< The player level from which tasks may ask for it; 0 for always.
    int Quality = 0;
    std::string IconSmall;
    /// What selling one back would pay, as two numbers; 0 and 0 when the table gives none. Nothing sells yet.
    std::array<int, 2> RecoupPriceData{};
    /// What buying one would cost; the same for every item, whatever `BuyPrice` says. Nothing buys by it.
    std::array<int, 2> BuyPriceData{2, 5};
    // Carried with the row; nothing reads them.
    int IsInBag = 0, IsRecoup = 0, Overlap = 0;
    std::string BuyPrice;

    void Read(const Fields& row);
    const std::string& GetName() const;
    const std::string& GetDes() const;
};

class ItemConfigMgr : public Singleton<ItemConfigMgr> {
public:
    void SetItemDataList(std::vector<ItemData> rows);

    const ItemData* GetItemDataById(int itemId) const { return m_table.Find(itemId); }
    /// "" for an id without a row.
    std::string GetItemName(int itemId) const;
    /// In table order.
    const std::vector<int>& GetAllItemIds() const { return m_pAllItemIds; }
    /// By rising quality, item level and id.
    const std::vector<int>& GetItemIdsByItemType(ItemTypeEnum itemType) const;
    /// A shelf of the warehouse, best first. Props and vases share one.
    const std::vector<int>& GetItemInWareIds(ItemTypeEnum itemType) const;

private:
    using IdLists = std::map<ItemTypeEnum, std::vector<int>>;

    const std::vector<int>& ListOf(const IdLists& lists, ItemTypeEnum itemType) const;

    ConfigTable<ItemData, &ItemData::ID> m_table;
    std::vector<int> m_pAllItemIds;
    IdLists m_idsByType;
    IdLists m_idsByShelf;
    const std::vector<int> m_noIds;
};

} // namespace posy

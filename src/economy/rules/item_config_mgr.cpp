/*
 * Turns the rows of the item table into lookups by id, by kind and by warehouse shelf.
 * `SetItemDataList` builds them all in one go, and the getters only read. They return references
 * to the lists held here, so the contents change when the rows are set again.
 */
#include "economy/rules/item_config_mgr.h"

#include "framework/data/common_mgr.h"
#include "framework/data/language.h"

#include <algorithm>
#include <tuple>

namespace posy {
namespace {

// Used both when the shelves are filled and when one is asked for, so that vases and props meet in
// the same list.
ItemTypeEnum ShelfOf(ItemTypeEnum type) {
    return type == ItemTypeEnum::VaseType ? ItemTypeEnum::NormalType : type;
}

} // namespace

void ItemData::Read(const Fields& row) {
    row("ID", ID)("NameCn", NameCn)("NameEn", NameEn)("Type", Type)("DesCn", DesCn)("DesEn", DesEn);
    row("ItmeLv", ItmeLv)("Quality", Quality)("IconSmall", IconSmall);
    row("IsInBag", IsInBag)("IsRecoup", IsRecoup)("Overlap", Overlap)("BuyPrice", BuyPrice);
    // A single number makes no pair, and is read as none.
    if (const std::vector<int> recoup = ReadIntList(row, "RecoupPrice", ','); recoup.size() >= 2)
        RecoupPriceData = {recoup[0], recoup[1]};
}

const std::string& ItemData::GetName() const {
    return ByLanguage(NameCn, NameEn);
}

const std::string& ItemData::GetDes() const {
    return ByLanguage(DesCn, DesEn);
}

void ItemConfigMgr::SetItemDataList(std::vector<ItemData> rows) {
    using enum ItemTypeEnum;
    m_table.Assign(std::move(rows));
    m_pAllItemIds = m_table.Ids();
    // These kinds get their fixed ids whether or not the table has a row for them, so a listed id
    // may have no `ItemData`. Assigning the whole map also drops the lists of an earlier call.
    m_idsByType = {{Gold, {CommonMgr::GoldItemId}},
                   {Gem, {CommonMgr::DiamondItemId}},
                   {Energy, {CommonMgr::EnergyItemId}},
                   {Heart, {CommonMgr::HeartItemId}},
                   {Exp, {CommonMgr::ExpItemId}}};
    m_idsByShelf.clear();

    // The range leaves out the kinds listed above, which would otherwise receive their ids twice.
    auto goods = m_table.Where([](const ItemData& row) { return row.Type >= FuncType && row.Type <= VaseType; });
    // Quality weighs most: quality 1 at level 9 comes before quality 2 at level 1. The id settles
    // ties.
    std::ranges::sort(goods, {}, [](const ItemData* row) { return std::tuple(row->Quality, row->ItmeLv, row->ID); });
    // Appending in sorted order keeps every list sorted. The shelves are reversed only afterwards,
    // so props and vases are ranked together.
    for (const ItemData* row : goods) {
        m_idsByType[row->Type].push_back(row->ID);
        if (row->Type != FuncType)
            m_idsByShelf[ShelfOf(row->Type)].push_back(row->ID);
    }
    for (auto& [shelf, ids] : m_idsByShelf)
        std::ranges::reverse(ids);
}

std::string ItemConfigMgr::GetItemName(int itemId) const {
    const ItemData* item = GetItemDataById(itemId);
    return item ? item->GetName() : "";
}

const std::vector<int>& ItemConfigMgr::GetItemIdsByItemType(ItemTypeEnum itemType) const {
    return ListOf(m_idsByType, itemType);
}

const std::vector<int>& ItemConfigMgr::GetItemInWareIds(ItemTypeEnum itemType) const {
    return ListOf(m_idsByShelf, ShelfOf(itemType));
}

// A kind without a list gets the empty member, because a reference to a local vector would dangle.
const std::vector<int>& ItemConfigMgr::ListOf(const IdLists& lists, ItemTypeEnum itemType) const {
    const auto found = lists.find(itemType);
    return found == lists.end() ? m_noIds : found->second;
}

} // namespace posy

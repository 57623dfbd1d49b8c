/*
 * Keeps the stock of one timed shop: whether it is open, what it offers and how much of each
 * limited item was sold. Opening, closing and both kinds of refresh go through Restock, which
 * draws new goods, saves and signals. InitData restores the saved stock first and then applies the
 * current open state, so a shop that was already open keeps its goods. The optional timer is told
 * of openings and closings.
 */
#include "economy/rules/shops/timed/shop_child_system.h"

#include "economy/rules/shops/timed/shop_child_system_timer.h"
#include "framework/data/common_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "runtime/core/random.h"
#include "tasks/rules/features/system_open_mgr.h"

namespace posy {
namespace {

constexpr int kRateScale = 10000;

// The rates are cumulative, so the first one above the roll wins: with 3000 and 10000, a roll of
// 2999 takes the first group and 3000 the second. A group id of 0, or a roll that no rate exceeds,
// falls back to the first group.
int DrawGroup(const ShopConfigData& shop) {
    const int roll = RandomRange(0, kRateScale);
    for (std::size_t i = 0; i < shop.GroupIds.size(); ++i) {
        if (shop.GroupRateArr[i] > roll)
            return shop.GroupIds[i] != 0 ? shop.GroupIds[i] : shop.GroupIds.front();
    }
    return shop.GroupIds.front();
}

/// Null when the roll is beyond the sum of the weights.
const ShopGroupData* DrawOne(const std::vector<const ShopGroupData*>& group) {
    // Here the weights are separate, not cumulative. With 6000 and 3000, a roll of 6500 leaves 500
    // after the first and drops below 0 at the second; a roll of 9500 ends at 500 and draws
    // nothing.
    int roll = RandomRange(0, kRateScale);
    for (const ShopGroupData* goods : group) {
        roll -= goods->RefreshRate;
        if (roll < 0)
            return goods;
    }
    return nullptr;
}

std::vector<const ShopGroupData*> DrawGoods(const ShopConfigData& shop) {
    auto group = ShopGroupConfigMgr::Inst().GetShopItemsByGroupType(DrawGroup(shop));
    if (shop.BoxNum <= 0)
        return group;
    std::vector<const ShopGroupData*> drawn;
    // Draws are independent, so the same goods can fill several slots, and an empty draw leaves
    // the shop with fewer than BoxNum goods.
    for (int i = 0; i < shop.BoxNum; ++i) {
        if (const ShopGroupData* goods = DrawOne(group))
            drawn.push_back(goods);
    }
    return drawn;
}

} // namespace

void ShopChildSystem::InitData() {
    SaveDataMgr::Inst().Read(SaveKey(SaveDataDefine::DS_ShopChildSystemData, m_config.ID), "0_0",
                             [this](SavedString& saved) { Read(SavedString(saved.Whole(), ';')); });
    // Must follow the read above, because SetOpen compares with the saved state and restocks only
    // if it differs. An activity's shop is simply opened.
    if (m_config.ShopType == ShopOpener::Feature)
        SetOpen(SystemOpenMgr::Inst().IsSystemOpened(static_cast<SystemTypeEnum>(m_config.ShopSystemType)));
    else if (m_config.ShopType == ShopOpener::Activity)
        SetOpen(true);
}

void ShopChildSystem::SetShopChildSystemTimer(ShopChildSystemTimer& timer) {
    m_pShopChildSystemTimer = timer;
}

const ShopSellItemData* ShopChildSystem::GetShopSellItemByIndex(int itemIndex) const {
    // Indexes start at 1. An index of 0 or below wraps to a huge unsigned number and so fails the
    // bounds check.
    const auto slot = static_cast<std::size_t>(itemIndex) - 1;
    return slot < m_pShopSellItemDataList.size() ? &m_pShopSellItemDataList[slot] : nullptr;
}

void ShopChildSystem::SetOpen(bool isOpen) {
    // Setting the same state again does nothing, which protects the current stock from a redraw.
    if (std::exchange(m_bIsOpen, isOpen) == isOpen)
        return;
    m_nHaveRefreshByCostNum = 0;
    // Comes before the timer's calls, so the timer finds the new stock already drawn and saved.
    Restock();
    if (m_pShopChildSystemTimer && isOpen)
        m_pShopChildSystemTimer->OnShopChildSystemOpenCall();
    else if (m_pShopChildSystemTimer)
        m_pShopChildSystemTimer->OnShopChildSystemCloseCall();
}

void ShopChildSystem::RefreshChildSystemByCost() {
    // Only paid refreshes are counted; the count returns to 0 when the shop opens or closes.
    m_nHaveRefreshByCostNum = CommonMgr::SaturatingAdd(m_nHaveRefreshByCostNum, 1);
    Restock();
}

void ShopChildSystem::RefreshChildSystemByTimer() {
    Restock();
}

void ShopChildSystem::OnShopSellItemSellOutCall(int itemIndex) {
    // Covers the unchecked access below. Goods without a sales limit keep their count as it is.
    if (!GetShopSellItemByIndex(itemIndex))
        return;
    if (ShopSellItemData& item = m_pShopSellItemDataList[static_cast<std::size_t>(itemIndex - 1)]; item.IsLimitSell())
        item.m_nHaveSaleNum = CommonMgr::SaturatingAdd(item.m_nHaveSaleNum, 1);
    Save();
}

void ShopChildSystem::Restock() {
    m_pShopSellItemDataList.clear();
    // A closed shop ends up with an empty list, which is still saved and signalled. Slots are
    // numbered from 1, and sales start at 0.
    if (m_bIsOpen) {
        for (int slot = 0; const ShopGroupData* goods : DrawGoods(m_config))
            m_pShopSellItemDataList.push_back({goods, ++slot, 0});
    }
    Save();
    itemsRefreshed();
}

// Reads what Save writes. In 1_2;15_1_0;18_2_3 the shop is open after 2 paid refreshes; goods 15
// are in slot 1 with no sales, and goods 18 in slot 2 with 3.
void ShopChildSystem::Read(SavedString saved) {
    SavedString head = saved.Fields('_');
    m_bIsOpen = head.Int(0, 1) == 1;
    m_nHaveRefreshByCostNum = head.Int();
    m_pShopSellItemDataList.clear();
    // For a closed shop the items are not read at all.
    while (m_bIsOpen && !saved.AtEnd()) {
        SavedString item = saved.Fields('_');
        const ShopGroupData* goods = ShopGroupConfigMgr::Inst().GetShopGroupDataById(item.Int());
        // Checked before the item is stored, because Save dereferences the goods of each entry.
        SavedString::Require(goods, "it offers goods that do not exist");
        m_pShopSellItemDataList.push_back({goods, item.Int(1), item.Int()});
    }
}

// Only the id of the goods is stored; price and limits come from the config table at the next
// load. The shop's ID is part of the key, which keeps the shops' entries apart.
void ShopChildSystem::Save() const {
    std::string text = JoinFields(m_bIsOpen ? 1 : 0, m_nHaveRefreshByCostNum);
    for (const ShopSellItemData& item : m_pShopSellItemDataList)
        text += ";" + JoinFields(item.pShopGroupData->Id, item.m_nShopItemIndex, item.m_nHaveSaleNum);
    SaveDataMgr::Inst().SetStringSaveData(SaveKey(SaveDataDefine::DS_ShopChildSystemData, m_config.ID), text);
}

} // namespace posy

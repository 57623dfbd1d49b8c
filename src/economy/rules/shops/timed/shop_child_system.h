#pragma once

#include "economy/rules/shops/shop_config.h"
#include "runtime/core/signal.h"

namespace posy {

class SavedString;
class ShopChildSystemTimer;

/// Goods on offer in one slot of a timed shop.
struct ShopSellItemData {
    const ShopGroupData* pShopGroupData = nullptr;
    int m_nShopItemIndex = 0; ///< The slot, from 1.
    int m_nHaveSaleNum = 0;

    bool IsLimitSell() const { return pShopGroupData->MaxSaleCount > 0; }
};

/// A shop whose goods are drawn at random, and drawn again at fixed times of day or for a price.
class ShopChildSystem : public Tracked {
public:
    explicit ShopChildSystem(const ShopConfigData& config) : m_config(config) {}

    void InitData();
    void SetShopChildSystemTimer(ShopChildSystemTimer& timer);

    const ShopConfigData& GetConfig() const { return m_config; }
    bool IsShouldRefreshByTimer() const { return !m_config.RefreshTimeArr.empty(); }
    bool IsChildSystemOpen() const { return m_bIsOpen; }
    int GetHaveRefreshByCostNum() const { return m_nHaveRefreshByCostNum; }
    const std::vector<ShopSellItemData>& GetAllSellItems() const { return m_pShopSellItemDataList; }
    /// Null for a slot that is not there.
    const ShopSellItemData* GetShopSellItemByIndex(int itemIndex) const;

    /// Opening draws the goods and starts the timer; closing clears both.
    void SetOpen(bool isOpen);
    /// The caller takes the price.
    void RefreshChildSystemByCost();
    void RefreshChildSystemByTimer();
    /// Counts a sale of limited goods. Holding to the limit is left to the caller.
    void OnShopSellItemSellOutCall(int itemIndex);

    Signal<> itemsRefreshed;
    /// The seconds to the next refresh, at each tick.
    Signal<int> countdownChanged;

private:
    void Read(SavedString saved);
    void Save() const;
    void Restock();

    const ShopConfigData& m_config;
    bool m_bIsOpen = false;
    int m_nHaveRefreshByCostNum = 0;
    std::vector<ShopSellItemData> m_pShopSellItemDataList;
    Ref<ShopChildSystemTimer> m_pShopChildSystemTimer;
};

} // namespace posy

#pragma once

#include "economy/rules/item_type.h"
#include "framework/data/config_table.h"
#include "runtime/core/context.h"

#include <array>
#include <string>

namespace posy {

/// What opens a timed shop.
enum class ShopOpener { Feature = 1, Activity = 2 };

/// A tab of the item shop, which lists its first group; or a timed shop, which draws from its groups.
struct ShopConfigData {
    int ID = 0;
    std::string NameCn, NameEn;
    std::string DescCn, DescEn;
    ShopOpener ShopType = ShopOpener::Feature;
    int ShopSystemType = 0;          ///< The feature or activity that opens it.
    int BoxNum = 0;                  ///< The goods drawn at a refresh; 0 takes the whole group.
    std::vector<int> RefreshTimeArr; ///< Seconds of the day, rising.
    std::vector<int> GroupIds;       ///< Never empty.
    std::vector<int> GroupRateArr;   ///< Cumulative, out of 10000.
    // Carried with the row; nothing reads them.
    std::array<int, 2> RefreshCostArr{};
    int MaxTimes = 0, IsQuChong = 0;

    void Read(const Fields& row);
    const std::string& GetName() const;
    const std::string& GetDesc() const;
};

class ShopConfigMgr : public Singleton<ShopConfigMgr> {
public:
    void SetShopConfigDataList(std::vector<ShopConfigData> rows) { m_table.Assign(std::move(rows)); }
    const std::vector<ShopConfigData>& GetShopConfigDataList() const { return m_table.Rows(); }
    const ShopConfigData* GetShopConfigDataById(int id) const { return m_table.Find(id); }

private:
    ConfigTable<ShopConfigData, &ShopConfigData::ID> m_table;
};

enum class ShopGoodsType { Item = 1, Seedlings = 2 };

/// Something that a shop sells.
struct ShopGroupData {
    int Id = 0;
    int GroupId = 0;
    int GoodsId = 0; ///< An item id; for seedlings, the flower's.
    ShopGoodsType GoodsType = ShopGoodsType::Item;
    int SalePerTime = 0;  ///< How many one purchase gives.
    int MaxSaleCount = 0; ///< Above 0, a timed shop counts its sales.
    int RefreshRate = 0;  ///< Its weight in a draw, out of 10000.
    ItemTypeEnum PriceType = ItemTypeEnum::None;
    int PriceNum = 0;
    // Carried with the row; nothing reads them.
    std::string Name;
    int Discount = 0;
    std::vector<int> NeedItemIds, NeedItemNums;

    void Read(const Fields& row);
};

class ShopGroupConfigMgr : public Singleton<ShopGroupConfigMgr> {
public:
    void SetShopGroupDataList(std::vector<ShopGroupData> rows) { m_table.Assign(std::move(rows)); }
    const ShopGroupData* GetShopGroupDataById(int id) const { return m_table.Find(id); }
    /// In table order.
    std::vector<const ShopGroupData*> GetShopItemsByGroupType(int groupType) const {
        return m_table.Where([groupType](const ShopGroupData& row) { return row.GroupId == groupType; });
    }

private:
    ConfigTable<ShopGroupData, &ShopGroupData::Id> m_table;
};

} // namespace posy

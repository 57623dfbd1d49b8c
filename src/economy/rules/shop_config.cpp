/*
 * Reads the rows of shops and of the goods they sell from config tables. Cells that pack several
 * numbers into one text are split into parallel lists or separate fields here, and rows that break
 * a rule are reported through Fail with the column's name.
 */
#include "economy/rules/shop_config.h"

#include "framework/data/language.h"

namespace posy {

void ShopConfigData::Read(const Fields& row) {
    row("ID", ID)("NameCn", NameCn)("NameEn", NameEn)("ShopType", ShopType)("ShopSystemType", ShopSystemType);
    row("BoxNum", BoxNum);
    SkipColumns(row, {"DescCn", "DescEn", "RefreshCostStr", "MaxTimes", "IsQuChong"});

    ReadIntPairs(row, "GroupIdsStr", GroupIds, GroupRateArr);
    if (GroupIds.empty())
        row.Fail("GroupIdsStr", "names no group");

    std::vector<int> hours, minutes;
    // Hours and minutes arrive as two lists of matching positions; 9:30 becomes 9 * 3600 + 30 * 60
    // = 34200.
    ReadIntPairs(row, "RefreshTimeStr", hours, minutes, ':');
    for (std::size_t i = 0; i < hours.size(); ++i)
        RefreshTimeArr.push_back(hours[i] * 3600 + minutes[i] * 60);
}

const std::string& ShopConfigData::GetName() const {
    return ByLanguage(NameCn, NameEn);
}

void ShopGroupData::Read(const Fields& row) {
    row("Id", Id)("GroupId", GroupId)("GoodsId", GoodsId)("GoodsType", GoodsType)("SalePerTime", SalePerTime);
    row("MaxSaleCount", MaxSaleCount)("RefreshRate", RefreshRate);
    SkipColumns(row, {"Name", "Discount", "NeedItem"});

    // The column is a plain number and the enum could hold others, so the value is checked after
    // reading.
    if (GoodsType != ShopGoodsType::Item && GoodsType != ShopGoodsType::Seedlings)
        row.Fail("GoodsType", "must be 1 or 2");

    // A row without a price keeps the default currency None and the amount 0.
    const std::vector<int> price = ReadIntList(row, "Price");
    if (price.empty())
        return;
    if (price.size() != 2)
        row.Fail("Price", "must be a currency and an amount");
    PriceType = static_cast<ItemTypeEnum>(price[0]);
    PriceNum = price[1];
}

} // namespace posy

/*
 * Reads the rows of shops and goods from config tables, splitting packed cells into lists and
 * pairs. The results feed both the item shop and the timed shops, which rely on the checks made
 * here, such as a shop having at least one group.
 */
#include "economy/rules/shops/shop_config.h"

#include "framework/data/common_mgr.h"
#include "framework/data/language.h"

#include <algorithm>

namespace posy {

void ShopConfigData::Read(const Fields& row) {
    row("ID", ID)("NameCn", NameCn)("NameEn", NameEn)("ShopType", ShopType)("ShopSystemType", ShopSystemType);
    row("DescCn", DescCn)("DescEn", DescEn)("BoxNum", BoxNum);
    row("MaxTimes", MaxTimes)("IsQuChong", IsQuChong);
    // An empty cell copies nothing and leaves both numbers at 0.
    std::ranges::copy(ReadIntTuple(row, "RefreshCostStr", 2), RefreshCostArr.begin());

    ReadIdsAndNumbers(row, "GroupIdsStr", GroupIds, GroupRateArr);
    if (GroupIds.empty())
        row.Fail("GroupIdsStr", "names no group");

    // A cell of 9:30;18:00 gives 34200 and 64800, the seconds since midnight.
    for (const std::string& time : CommonMgr::GetStrArrBySplitStr(row.Get<std::string>("RefreshTimeStr"), ';')) {
        const std::vector<std::string_view> parts = Split(time, ':');
        const auto hour = ParseInt(parts.front());
        const auto minute = ParseInt(parts.back());
        // The count of parts must be checked as well. Without a colon, front and back are the same
        // part, so 12 would pass as 12:12, and 9:30:15 would pass as 9:15.
        if (parts.size() != 2 || !hour || !minute)
            row.Fail("RefreshTimeStr", "must hold times such as 9:30");
        RefreshTimeArr.push_back(*hour * 3600 + *minute * 60);
    }
}

const std::string& ShopConfigData::GetName() const {
    return ByLanguage(NameCn, NameEn);
}

const std::string& ShopConfigData::GetDesc() const {
    return ByLanguage(DescCn, DescEn);
}

void ShopGroupData::Read(const Fields& row) {
    row("Id", Id)("GroupId", GroupId)("GoodsId", GoodsId)("GoodsType", GoodsType)("SalePerTime", SalePerTime);
    row("MaxSaleCount", MaxSaleCount)("RefreshRate", RefreshRate);
    row("Name", Name)("Discount", Discount);
    ReadIdsAndNumbers(row, "NeedItem", NeedItemIds, NeedItemNums);

    // The enum is read from a number and could hold other values. The shops branch on these two
    // kinds when they hand over goods.
    if (GoodsType != ShopGoodsType::Item && GoodsType != ShopGoodsType::Seedlings)
        row.Fail("GoodsType", "must be 1 or 2");

    // Without a price the currency stays None, which BaseShopMgr answers with NotForSale.
    if (const std::vector<int> price = ReadIntTuple(row, "Price", 2); !price.empty()) {
        PriceType = static_cast<ItemTypeEnum>(price[0]);
        PriceNum = price[1];
    }
}

} // namespace posy

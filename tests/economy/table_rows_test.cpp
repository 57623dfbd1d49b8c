/*
 * Feeds one-row JSON tables to the config row types and checks what their columns turn into, above
 * all the columns that pack several numbers into one text. A test row goes through ReadRow, which
 * puts it in place of the table in Resources and reads it back through ConfigMgr::GetJsonTable.
 * The device is booted but the game is not launched, so the rows are checked without any manager
 * that would use them.
 */
#include "economy/rules/item_config_mgr.h"
#include "economy/rules/player_lv_up_config_mgr.h"
#include "economy/rules/shops/recharge_config_mgr.h"
#include "economy/rules/shops/shop_config.h"
#include "economy/rules/trevi_fountain_config_mgr.h"
#include "economy_test.h"
#include "framework/data/config_mgr.h"
#include "runtime/core/resources.h"

#include <tuple>

namespace posy {
namespace {

using Ints = std::vector<int>;

class TableRows : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        device.Boot();
    }

    /// The one row of a table that holds only `row`.
    template <class Row> Row ReadRow(const std::string& table, const std::string& row) {
        // The override is keyed by path, so a second call for the same table replaces the first
        // row, as the two reads of ShopConfig below rely on.
        const std::string path = "Config/" + table;
        Resources::Inst().Override(path, "[" + row + "]");
        return ConfigMgr::GetJsonTable<Row>(path).at(0);
    }
};

// Each row keeps the columns that no feature reads, in the form the game would read them in.
TEST_F(TableRows, KeepTheColumnsThatNothingReads) {
    const auto item =
        ReadRow<ItemData>("ItemConfig", R"({"ID": 1, "IsInBag": 1, "IsRecoup": 2, "Overlap": 3, "BuyPrice": "7,8"})");
    EXPECT_EQ(std::tie(item.IsInBag, item.IsRecoup, item.Overlap, item.BuyPrice), std::tuple(1, 2, 3, "7,8"));
    // The text column holds "7,8", yet the parsed pair is 2 and 5: BuyPriceData does not follow
    // BuyPrice. The extra parentheses keep the comma inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(item.BuyPriceData, (std::array{2, 5}));

    const auto level =
        ReadRow<PlayerLvUpData>("PlayerLvUp", R"({"PlayerLv": 1, "EnergyAddDisTime": 1, "MaxGiftNum": 4})");
    EXPECT_EQ(level.MaxGiftNum, 4);

    const auto well = ReadRow<TreviFountainData>(
        "TreviFountain", R"({"BuildLv": 1, "NeedLv": 4, "NeedToken": 9, "NeedItems": "10200,3;10201,5", "ShopId": 6})");
    // Semicolons part the entries and commas the two halves, which land in lists matched by index:
    // item 10201 at index 1 needs 5.
    EXPECT_EQ(std::tie(well.NeedLv, well.NeedToken, well.NeedItemIds, well.NeedItemNums, well.ShopId),
              std::tuple(4, 9, Ints{10200, 10201}, Ints{3, 5}, 6));

    const auto pack =
        ReadRow<RechargeData>("Recharge", R"({"ID": 1, "Name": "Pouch", "IsDouble": 1, "StoreKey_Ios": "ios.pouch"})");
    EXPECT_EQ(std::tie(pack.Name, pack.IsDouble, pack.StoreKey_Ios), std::tuple("Pouch", 1, "ios.pouch"));

    const auto shop = ReadRow<ShopConfigData>(
        "ShopConfig",
        R"({"ID": 1, "GroupIdsStr": "101,10000", "RefreshCostStr": "3,20", "MaxTimes": 5, "IsQuChong": 1})");
    EXPECT_EQ(std::tie(shop.RefreshCostArr, shop.MaxTimes, shop.IsQuChong), std::tuple(std::array{3, 20}, 5, 1));
    // A row without RefreshCostStr must still give two zeros.
    const auto plainShop = ReadRow<ShopConfigData>("ShopConfig", R"({"ID": 1, "GroupIdsStr": "101,10000"})");
    EXPECT_EQ(plainShop.RefreshCostArr, (std::array{0, 0}));

    const auto goods = ReadRow<ShopGroupData>(
        "ShopGroup", R"({"Id": 1, "GoodsType": 1, "Name": "Dewdrop", "Discount": 8, "NeedItem": "[10200,2]"})");
    EXPECT_EQ(std::tie(goods.Name, goods.Discount, goods.NeedItemIds, goods.NeedItemNums),
              std::tuple("Dewdrop", 8, Ints{10200}, Ints{2}));
}

} // namespace
} // namespace posy

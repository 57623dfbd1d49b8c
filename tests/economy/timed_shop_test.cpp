/*
 * Runs one shop with two restock times a day and checks its two saved entries, one for the goods
 * and one for the restock timer. LaunchShop writes the ShopConfig row, launches the game, and only
 * then builds the shop and attaches its timer. The tests then drive it by opening or closing its
 * feature, by sales and by letting time pass. The clock starts at noon, so the next restock is the
 * one at 20:00.
 */
#include "economy/rules/shops/timed/shop_mgr.h"
#include "economy_test.h"
#include "framework/timers/timer_mgr.h"
#include "tasks/rules/features/system_type.h"

namespace posy {
namespace {

const std::string kShopKey = "DS_ShopChildSystemData7";
const std::string kTimerKey = "DS_TimerDataDate_ShopChildSystemTimer7_7";

class TimedShop : public EconomyTest {
protected:
    /// Starts the game with one shop that restocks at 10:00 and 20:00.
    ShopChildSystem& LaunchShop(int shopType, int boxNum) {
        // Doubled braces are literal ones to fmt, and the three single pairs take the arguments.
        // The table has to be in place before Launch.
        SetTable("ShopConfig", fmt::format(R"([{{"ID": 7, "ShopType": {}, "ShopSystemType": 114, "BoxNum": {},
            "RefreshTimeStr": "10:00;20:00", "GroupIdsStr": "101,10000;102,10000"}}])",
                                           shopType, boxNum));
        Launch();
        ShopMgr::Inst().InitData();
        ShopMgr::Inst().AddShopChildSystemTimer(*TimerMgr::Inst().GetStaticTimerParent());
        return *ShopMgr::Inst().GetShopChildSystemByShopChildId(7);
    }

    static int SecondsLeft() {
        return TimerMgr::Inst().FindTimerItem(TimerItemType::EnumShopChildSystem, 7)->GetTimerCurTimeIntCount();
    }
};

TEST_F(TimedShop, DrawsByWeightWhenItsFeatureOpensAndCountsLimitedSales) {
    ShopChildSystem& shop = LaunchShop(1, 4);
    EXPECT_FALSE(shop.IsChildSystemOpen());
    Roll({0, 4000, 9000, 3999, 8999});
    ShopMgr::Inst().OnSystemOpenCall(SystemTypeEnum::BaseShop);
    for (const int slot : {0, 1, 2, 4})
        shop.OnShopSellItemSellOutCall(slot);
    // After the leading pair, a record reads goods, slot, sold count. Slot 1 counted the sale of
    // goods 2, slot 2 did not count that of goods 1, and the calls for slots 0 and 4 changed
    // nothing.
    EXPECT_EQ(Entry(kShopKey), "1_0;2_1_1;1_2_0;2_3_0");
    EXPECT_EQ(Entry(kTimerKey), "1_2031-03-10-12-00-00");
}

TEST_F(TimedShop, TheLastRestockOfADayAimsAtTheFirstOfTheNext) {
    ShopChildSystem& shop = LaunchShop(2, 0);
    shop.RefreshChildSystemByCost();
    shop.OnShopSellItemSellOutCall(2);
    Pause(8 * 3600);
    EXPECT_EQ(Entry(kShopKey), "1_1;1_1_0;2_2_0");
    EXPECT_EQ(Entry(kTimerKey), "2_2031-03-10-20-01-00");
    // The timer started at 20:01, and 13 hours 59 minutes from there lead to 10:00 on the next
    // day.
    EXPECT_EQ(SecondsLeft(), 14 * 3600 - 60);

    ShopMgr::Inst().OnActiveCloseCall(114);
    EXPECT_EQ(Entry(kShopKey), "0_0");
    EXPECT_EQ(Entry(kTimerKey), "0_0");
}

TEST_F(TimedShop, StartUpRestocksIfARestockWasMissed) {
    const char* kept = "1_0;2_1_3";
    const char* fresh = "1_0;1_1_0;2_2_0";
    // The first number of a timer entry picks the restock aimed at: 0 is 10:00 and 1 is 20:00. At
    // noon, today's 10:00 and yesterday's 20:00 have been missed, so the goods are drawn up anew.
    // A start in the future or an empty timer keeps them.
    const std::pair<const char*, const char*> cases[] = {
        {"1_2031-03-10-11-00-00", kept},  {"1_2031-03-12-11-00-00", kept},  {"0_0", kept},
        {"0_2031-03-10-09-00-00", fresh}, {"1_2031-03-09-19-00-00", fresh},
    };
    for (const auto& [timer, goods] : cases) {
        SetEntry(kShopKey, kept);
        SetEntry(kTimerKey, timer);
        LaunchShop(2, 0);
        EXPECT_EQ(Entry(kShopKey), goods) << timer;
        EXPECT_EQ(SecondsLeft(), 8 * 3600) << timer;
        Quit();
    }
}

} // namespace
} // namespace posy

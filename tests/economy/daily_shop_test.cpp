/*
 * Checks the gold shop and the energy shop, which each keep their counters in one saved entry that
 * ends with the day they belong to. The tests seed entries, launch, buy packs or watch videos, and
 * read the entries back. The expected values rely on a clock that stands at noon on 2031-03-10 at
 * launch.
 */
#include "economy/rules/shops/energy_shop_mgr.h"
#include "economy/rules/shops/gold_shop_mgr.h"
#include "economy_test.h"

namespace posy {
namespace {

using DailyShops = EconomyTest;
const std::string kGoldShopKey = "DS_GoldShopData";
const std::string kEnergyShopKey = "DS_EnergyShopData";

TEST_F(DailyShops, StartUpResetsTheCountersOfAnEarlierDay) {
    // A day ahead keeps its counters but is moved back to today; a count of 70 resets the entry
    // even on the right day.
    ExpectLoads(kGoldShopKey, {{"1_7_0", "0_0_2031-03-10"},
                               {"1_7_2031-03-09", "0_0_2031-03-10"},
                               {"1_7_2031-03-10", "1_7_2031-03-10"},
                               {"1_7_2031-03-11", "1_7_2031-03-10"},
                               {"1_70_2031-03-10", "0_0_2031-03-10"}});
    // The third field outlives the day. Without it the entry resets, though its day is today.
    ExpectLoads(kEnergyShopKey, {{"1_7_1_2031-03-09", "0_0_1_2031-03-10"}, {"1_7_2031-03-10", "0_0_0_2031-03-10"}});
}

TEST_F(DailyShops, TheFirstPackIsFreeOnceAndThenCostsDiamonds) {
    SetEntry(kDiamondKey, 10);
    Launch();
    HudSpy hud;
    DailyShop& shop = EnergyShopMgr::Inst();
    EXPECT_EQ(shop.BuyPack(2), std::nullopt);
    EXPECT_EQ(shop.BuyPack(1), (RewardItemStruct{ItemTypeEnum::None, 10002, 10, 0, 1}));
    // This pack takes all 10 diamonds, so the next is refused. Energy started at 5: 5 + 10 + 2 =
    // 17.
    EXPECT_EQ(shop.BuyPack(1).value().rewardItemCount, 2);
    EXPECT_EQ(shop.BuyPack(1), std::nullopt);

    EXPECT_EQ(Entry(kEnergyKey), "17");
    EXPECT_EQ(Entry(kEnergyShopKey), "1_0_0_2031-03-10");
    EXPECT_THAT(hud.drawn, ElementsAre("0")) << "only the price shows at once";
}

TEST_F(DailyShops, VideosChangeTheirPayUntilMidnightStartsOver) {
    Launch();
    GoldShopMgr& gold = GoldShopMgr::Inst();
    EnergyShopMgr& energy = EnergyShopMgr::Inst();
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(gold.HasVideoLeft());
        EXPECT_EQ(gold.OnVideoSucCall().rewardItemCount, 5000 - 100 * i);
        EXPECT_EQ(energy.OnVideoSucCall().rewardItemCount, 5 + i);
    }
    gold.BuyPack(1);
    energy.SetEnergyShopGuideDoneState(1);
    EXPECT_FALSE(gold.HasVideoLeft());
    // The videos paid 5000 down to 4100, which is 45500 of this.
    EXPECT_EQ(Entry(kGoldKey), "50600");
    EXPECT_EQ(Entry(kGoldShopKey), "1_10_2031-03-10");

    Tracked form;
    int redraws = 0;
    gold.changed.Add(form, [&] { ++redraws; });
    // Noon plus 13 hours is 01:00 on the next day.
    Pause(13 * 3600);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(Entry(kGoldShopKey), "0_0_2031-03-11");
    EXPECT_EQ(Entry(kEnergyShopKey), "0_0_1_2031-03-11");
}

} // namespace
} // namespace posy

/*
 * Checks the daily count of submitted orders, the boxes it unlocks and the config lookup behind
 * those boxes. Tests write a saved entry, launch, act on the manager and read the entry back. In
 * that entry the second field counts submissions, the next three hold the box states and the last
 * is the day.
 */
#include "shop/rules/orders/flower_order_mgr.h"
#include "shop/rules/orders/treasure_box_config.h"
#include "shop_test.h"

namespace posy {
namespace {

using OrderDay = ShopTest;
const std::string kKey = "DS_FlowerOrderPerDayDate";

TEST_F(OrderDay, ABoxPaysOnceWhenItsCountIsReached) {
    Launch();
    auto& day = FlowerOrderMgr::Inst();
    day.OnFlowerOrderItemSubmitSuc();
    // One submission is too few for box 1; the second turns its state from 0 to 1, and opening it
    // makes that 2.
    EXPECT_FALSE(day.OnFlowerOrderBoxOpenCall(1));
    day.OnFlowerOrderItemSubmitSuc();
    EXPECT_EQ(Entry(kKey), "0_2_1_0_0_2031-03-10");
    EXPECT_TRUE(day.OnFlowerOrderBoxOpenCall(1));

    for (int i = 0; i < 3; ++i)
        day.OnFlowerOrderItemSubmitSuc();
    EXPECT_EQ(Entry(kKey), "0_5_2_1_0_2031-03-10");
    // Tag 2 pays on its first call alone. Box 1 is already open, box 3 is not reached at five
    // submissions, and 0 and 4 name no box.
    for (const int tag : {0, 1, 2, 2, 3, 4})
        day.OnFlowerOrderBoxOpenCall(tag);
    EXPECT_THAT((std::array{Held(kGold), Held(CommonMgr::EnergyItemId), Held(kGems), Held(10200), Held(10201)}),
                ::testing::ElementsAre(300, 8, 3, 2, 1));
}

TEST_F(OrderDay, StartUpResetsOnlyAnEarlierDay) {
    // A later or unreadable date keeps the progress and takes today's date. A box state of 7 is
    // out of range and clears the whole entry, even on the same day.
    const std::pair<const char*, const char*> cases[] = {
        {"3_5_2_1_0_2031-03-10", "3_5_2_1_0_2031-03-10"}, {"3_5_2_1_0_2031-03-09", "0_0_0_0_0_2031-03-10"},
        {"3_5_2_1_0_2031-04-01", "3_5_2_1_0_2031-03-10"}, {"3_5_2_1_0_0", "3_5_2_1_0_2031-03-10"},
        {"3_5_7_1_0_2031-03-10", "0_0_0_0_0_2031-03-10"},
    };
    for (const auto& [before, after] : cases) {
        SetEntry(kKey, before);
        Launch();
        EXPECT_EQ(Entry(kKey), after) << "from " << before;
        Quit();
    }
}

TEST_F(OrderDay, APauseOverMidnightBeginsANewDay) {
    SetEntry(kKey, "3_5_2_1_0_2031-03-10");
    Launch();
    bool wasTold = false;
    FlowerOrderMgr::Inst().newDayBegan.Add(*this, [&] { wasTold = true; });
    Pause(13 * 3600);
    EXPECT_EQ(Entry(kKey), "0_0_0_0_0_2031-03-11");
    EXPECT_TRUE(wasTold);
}

TEST_F(OrderDay, ABoxIsFoundByItsFeatureAndItsExactCount) {
    SetTable("TreasureBox",
             R"([{"ID": 7, "SystemID": 106, "Condition": 5}, {"ID": 1001, "SystemID": 105, "Condition": 2},
        {"ID": 1002, "SystemID": 105, "Condition": 5}, {"ID": 1003, "SystemID": 105, "Condition": 5,
         "Name": "Golden box", "ShowType": 2}])");
    Launch();
    // Two rows share 105 and 5, and the earlier one wins. A count of 3 finds nothing, as it isn't
    // rounded down to the row for 2.
    const std::array<int, 3> cases[] = {{105, 5, 1002}, {106, 5, 7}, {106, 2, 0}, {105, 3, 0}};
    for (const auto& [feature, count, id] : cases)
        EXPECT_EQ(TreasureBoxConfigMgr::Inst().GetTreasureBoxIdBySystemIdAndCondition(feature, count), id);

    // The columns that nothing reads go with their row.
    const TreasureBoxData& golden = *TreasureBoxConfigMgr::Inst().GetTreasureBoxDataById(1003);
    EXPECT_EQ(golden.Name, "Golden box");
    EXPECT_EQ(golden.ShowType, 2);
}

} // namespace
} // namespace posy

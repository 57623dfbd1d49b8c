/*
 * Checks the customers on the road: when they are unlocked, what they order, how they pay and who
 * hears of changes in stock. The manager hands out a limited number of order spots, and a spot
 * stays taken until it is freed, so the order of draws and releases matters.
 */
#include "shop/rules/road_npc_mgr.h"
#include "shop_test.h"
#include "tasks/rules/features/system_open_mgr.h"

namespace posy {
namespace {

using Customers = ShopTest;

// Collects what it is told as text, so an empty string means that no call came.
struct WaitingCustomer : Tracked, IDRoadOrderNpc {
    void OnVaseGoodCountChangeCall(int vaseGoodId, int count) override { heard += JoinFields(vaseGoodId, count); }
    Object& GetBtnOrder() const override { ThrowNullRef(); }

    std::string heard;
};

TEST_F(Customers, ComeOnceTheShopHasOpened) {
    Launch();
    int unlocks = 0;
    RoadNpcMgr::Inst().unlocked.Add(*this, [&] { ++unlocks; });
    EXPECT_FALSE(RoadNpcMgr::Inst().IsRoadNpcUnlocked());
    SystemOpenMgr::Inst().OnSystemOpenAnimPlayerOverCall(SystemTypeEnum::VaseGood);
    EXPECT_EQ(Entry("DS_RoadNpcLockState"), "1");
    // Unlocking again is harmless: the listener has been told once and isn't told a second time.
    RoadNpcMgr::Inst().UnlockRoadNpc();
    EXPECT_EQ(unlocks, 1);
    Restart();
    EXPECT_TRUE(RoadNpcMgr::Inst().IsRoadNpcUnlocked());
}

TEST_F(Customers, OrderOnlyWithAFreeSpotAndAGoodToWant) {
    SetLevel(11);
    Launch();
    auto& road = RoadNpcMgr::Inst();
    std::vector<int> tags;
    // Three spots exist, so the fourth customer gets tag 0, which means no order.
    for (int i = 0; i < 4; ++i)
        tags.push_back(road.DrawCustomer().orderTag);
    EXPECT_THAT(tags, ::testing::UnorderedElementsAre(1, 2, 3, 0));

    // The tag of the guide order isn't one of the three spots; freeing it makes no room. Freeing
    // spot 2 does, and the next customer gets exactly that tag.
    road.FreeOrderSpot(RoadNpcMgr::kGuideOrder.orderTag);
    EXPECT_EQ(road.DrawCustomer().vaseGoodId, 0);
    road.FreeOrderSpot(2);
    EXPECT_THAT(road.DrawCustomer(),
                ::testing::FieldsAre(::testing::AnyOf(21003, 21004), 2, 14000, ::testing::AnyOf(1, 2, 3), false));

    SetTable("VaseGoods", "[]");
    Restart();
    EXPECT_EQ(RoadNpcMgr::Inst().DrawCustomer().orderTag, 0);
}

TEST_F(Customers, PayOnceForAFullOrder) {
    Launch();
    // Three vases bring 120 gold on top of the starting 100. The order remembers that it was
    // delivered, so the four vases left can't pay for it again.
    CustomerOrder order{21003, 1, 14000, 3};
    Hold(14000, 2);
    EXPECT_FALSE(order.Deliver());
    Hold(14000, 7);
    EXPECT_TRUE(order.Deliver());
    EXPECT_FALSE(order.Deliver());
    EXPECT_EQ(Held(14000), 4);
    EXPECT_EQ(Held(kGold), 220);
}

TEST_F(Customers, HearOfTheStockWhileTheyWait) {
    Launch();
    auto& road = RoadNpcMgr::Inst();
    WaitingCustomer staying, leaving;
    // This customer is destroyed at the end of the statement, while still registered. The change
    // of stock below must pass over it.
    road.AddLandRoadOrderNpc(std::make_unique<WaitingCustomer>().get());
    road.AddLandRoadOrderNpc(leaving);
    road.AddLandRoadOrderNpc(staying);
    road.RemoveLandRoadOrderNpc(leaving);
    Hold(14000, 2);
    EXPECT_EQ(staying.heard, "14000_2");
    EXPECT_EQ(leaving.heard, "");
}

} // namespace
} // namespace posy

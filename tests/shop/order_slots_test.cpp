/*
 * Checks the life of an order in the six slots of the board and in the single market slot: how a
 * row is chosen, submitted, cooled down and replaced. Most tests prepare the config rows and the
 * opened features first, because these must be in place at launch, then act through the managers
 * and compare the slots with the saved entries and timers. A slot without an order is saved as
 * "NoData". Level, flowers, gems and time are shared state, so a step often depends on what an
 * earlier one left behind.
 */
#include "economy/rules/player_mgr.h"
#include "economy/rules/reward_item_struct.h"
#include "shop/rules/orders/flower_order_mgr.h"
#include "shop/rules/orders/flower_order_task_mgr.h"
#include "shop/rules/orders/market_order_task_mgr.h"
#include "shop_test.h"
#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/task_item_class.h"

namespace posy {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::StartsWith;
using SlotState = FlowerOrderSlotState;

class Orders : public ShopTest {
protected:
    static FlowerOrderTaskMgr& Board() { return FlowerOrderTaskMgr::Inst(); }
    static MarketOrderTaskMgr& Market() { return MarketOrderTaskMgr::Inst(); }

    /// A row of the family that its id begins with. It pays about 500 gold and cools down for ten minutes.
    static std::string Row(int id, std::string_view levels, std::string_view more = R"("NeedItemStr": "13001,3")") {
        // The thousands of the id give the type, so 3001 is of type 3 for the board and 4001 of
        // type 4 for the market. CD is in milliseconds: 600000 appears in the timer entries as 600
        // seconds.
        return fmt::format(R"({{"ID": {}, "TaskType": {}, "TaskDoType": 2, "NeedLvStr": "{}", "IsRecovery": 1,
                                "RewardCoins": 500, "CD": 600000, {}}})",
                           id, id / 1000, levels, more);
    }
    void SetRows(const std::vector<std::string>& rows) {
        SetTable("TaskConfig", fmt::format("[{}]", fmt::join(rows, ",")));
    }
    /// Both features are open from the next launch on.
    void OpenWith(const std::vector<std::string>& rows) {
        SetRows(rows);
        SetEntry("DS_SystemOpenState105", 1);
        SetEntry("DS_SystemOpenState106", 1);
    }

    // An empty slot counts as row 0, so whole boards can be compared as plain lists.
    static int RowOf(const TaskPtr& order) { return order ? order->GetTaskId() : 0; }
    static std::vector<int> BoardRows() {
        std::vector<int> rows;
        for (int slot = 1; slot <= FlowerOrderTaskMgr::kSlotCount; ++slot)
            rows.push_back(RowOf(Board().GetTaskItemClass(slot)));
        return rows;
    }
    static int MarketRow() { return RowOf(Market().GetMarketOrderTaskItemClass()); }
    // The assertion ends this helper alone; the calling test runs on after a failure.
    static void FillAndSubmit(int slot) {
        Hold(13001, 3);
        ASSERT_TRUE(Board().OnFlowerOrderTaskDoSubmit(slot));
    }
};

// The tests watch slot 2 of the board through its own entry and timer, both of which carry the id
// 30002. The market slot has 40002.
const std::string kSecondSlot = "DS_TaskItemSaveData30002";
const std::string kSecondTimer = "DS_TimerDataDate_FlowerOrderTaskItemTimer2_30002";
const std::string kMarketSlot = "DS_TaskItemSaveData40002";
constexpr char kVideoOrder[] = R"("NeedItemStr": "13001,3", "VideoRewardType": 1, "VideoRewardItemsStr": "10200,2,0")";

TEST_F(Orders, ComeWhenTheirFeaturesOpen) {
    SetRows({Row(3001, "1,30"), Row(4001, "1,30")});
    Launch();
    EXPECT_EQ(Entry(kSecondSlot), "NoData");
    EXPECT_EQ(Entry(kMarketSlot), "NoData");
    // The flag starts at 1 and drops to 0 once the board has received its first orders. The market
    // keeps a separate flag, which is 1 after its first order.
    EXPECT_EQ(Board().GetFirstOrdersState(), 1);

    SystemOpenMgr::Inst().OnSystemOpenAnimPlayerOverCall(SystemTypeEnum::FlowerOrder);
    EXPECT_THAT(BoardRows(), Each(3001));
    EXPECT_THAT(Entry(kSecondSlot), StartsWith("3001_30002_2_"));
    EXPECT_EQ(Entry("DS_FlowerOrderTaskFirstTasksState"), "0");
    // Opening the board must leave the market empty, since each feature opens on its own.
    EXPECT_EQ(MarketRow(), 0);

    SystemOpenMgr::Inst().OnSystemOpenAnimPlayerOverCall(SystemTypeEnum::MarketOrder);
    EXPECT_THAT(Entry(kMarketSlot), StartsWith("4001_40002_1_0;"));
    EXPECT_EQ(Entry("DS_MarketFirstOrderTaskState"), "1");
}

TEST_F(Orders, ComeWhenTheirFeaturesOpenBeforeTheTimersExist) {
    SetTable("SystemOpen", R"([{"ID": 105, "SystemIntType": 105, "IsMain": 1, "UnlockLv": 1, "ShowType": 0},
                               {"ID": 106, "SystemIntType": 106, "IsMain": 1, "UnlockLv": 1, "ShowType": 0}])");
    // Taking the develop task during start-up runs the check that opens them.
    SetEntry("DS_SystemOpenState120", 1);
    SetRows({Row(3001, "1,30"), Row(4001, "1,30"), Row(6001, "1,30")});
    Launch();
    EXPECT_THAT(BoardRows(), Each(3001));
    EXPECT_EQ(MarketRow(), 4001);
}

TEST_F(Orders, TheBoardTakesTheFirstRowThatFitsAndTheMarketTheLastReached) {
    // At level 20 row 3001 has ended at 19 and 3002 still waits for task 3001. Row 3003 fits, as
    // both ends of "20,20" count, and it comes before 3004. The market looks at the lower bound:
    // 4002 starts at 5 and is the last one reached, although its range ends at 10, while 4003
    // starts at 21.
    OpenWith({Row(3001, "1,19"), Row(3002, "1,30", R"("NeedTaskIdStr": "3001")"), Row(3003, "20,20"), Row(3004, "1,30"),
              Row(4001, "1,30"), Row(4002, "5,10"), Row(4003, "21,30")});
    SetLevel(20);
    Launch();
    EXPECT_THAT(BoardRows(), Each(3003));
    EXPECT_EQ(MarketRow(), 4002);
}

TEST_F(Orders, ASubmissionPaysOnceAndCoolsTheSlotDown) {
    OpenWith({Row(3001, "1,30")});
    LaunchWithToasts();
    // The payment varies around the 500 of the row, so it has to be read while the order still
    // exists.
    const int gold = Board().GetTaskItemClass(2)->pTaskBaseReward.GetRewardCoins();
    // Three of the four calls are refused, but just this one shows a toast: the flowers are
    // missing. The second submission finds the slot empty, and slot 0 doesn't exist.
    EXPECT_FALSE(Board().OnFlowerOrderTaskDoSubmit(2));
    Hold(13001, 7);
    EXPECT_TRUE(Board().OnFlowerOrderTaskDoSubmit(2));
    EXPECT_FALSE(Board().OnFlowerOrderTaskDoSubmit(2));
    EXPECT_FALSE(Board().OnFlowerOrderTaskDoSubmit(0));
    EXPECT_THAT(toasts, ElementsAre("few flowers"));
    EXPECT_EQ(Held(kGold), 100 + gold);
    EXPECT_EQ(Held(13001), 4);
    EXPECT_EQ(FlowerOrderMgr::Inst().GetFlowerOrderComplatePerDay(), 1);
    EXPECT_EQ(Entry(kSecondSlot), "NoData");
    EXPECT_EQ(Entry(kSecondTimer), "600_2031-03-10-12-00-00");

    // The cool-down goes on while the game is closed: 600 less 100 leaves 500, and the second
    // restart uses up the rest. Four flowers remain of the seven, enough for the three that slot 1
    // needs.
    Restart(100);
    EXPECT_TRUE(Board().CanSubmit(1)) << "the held counts were saved with the orders";
    EXPECT_EQ(Board().GetSlotState(2), SlotState::Cooling);
    EXPECT_EQ(Board().GetCoolDownSecondsLeft(2), 500);
    Restart(500);
    EXPECT_TRUE(Board().CanSubmit(2));
}

TEST_F(Orders, ALevelUpByAnOrderChangesOnlyLaterOrders) {
    // The 100 experience of the first order lifts the player to level 2, where 3001 no longer
    // fits. Orders already on the board stay as they are; only the slot that was emptied takes
    // 3002, once its 600 seconds are over.
    OpenWith({Row(3001, "1,1", R"("NeedItemStr": "13001,3", "RewardExps": 100)"), Row(3002, "2,30")});
    Launch();
    FillAndSubmit(2);
    EXPECT_THAT(BoardRows(), ElementsAre(3001, 0, 3001, 3001, 3001, 3001));
    Pause(600);
    EXPECT_THAT(BoardRows(), ElementsAre(3001, 3002, 3001, 3001, 3001, 3001));
}

TEST_F(Orders, ARefreshCostsGemsAndEndsTheCoolDowns) {
    OpenWith({Row(3001, "1,1")});
    LaunchWithToasts();
    FillAndSubmit(2);
    // A refresh costs 20 gems, so 19 is one too few.
    Hold(kGems, 19);
    EXPECT_FALSE(Board().OnFlowerOrderRefreshCall());
    EXPECT_THAT(toasts, ElementsAre("few gems"));

    Hold(kGems, 45);
    EXPECT_TRUE(Board().OnFlowerOrderRefreshCall());
    EXPECT_THAT(BoardRows(), Each(3001));
    // A stopped timer is saved as "0_0". Without this the old cool-down would still be running
    // beside the new order.
    EXPECT_EQ(Entry(kSecondTimer), "0_0");

    PlayerMgr::Inst().AddPlyerExp(100, false);
    // The refresh is carried out and paid for even though it leaves the board empty. The gems go
    // from 45 to 25, to 30 with the level, and to 10.
    EXPECT_TRUE(Board().OnFlowerOrderRefreshCall());
    EXPECT_THAT(BoardRows(), Each(0)) << "no row fits the new level";
    EXPECT_EQ(Held(kGems), 10) << "five came with the level";
}

TEST_F(Orders, AVideoOrderIsLockedUntilWatchedAndPaysItsGoldTwice) {
    OpenWith({Row(3001, "1,30", kVideoOrder)});
    Launch();
    Hold(13001, 3);
    EXPECT_FALSE(Board().OnFlowerOrderTaskDoSubmit(2));
    // The bridge is off here, so the video needs no EndVideo call. The restart shows that the
    // unlocking is saved, and that it holds for slot 2 but not for slot 1.
    Board().UnlockOrderByVideo(2);
    Restart();
    EXPECT_EQ(Board().GetSlotState(1), SlotState::VideoLocked);

    // Watching doubles the gold and adds the two of item 10200 that the row lists. The reward list
    // must already show the doubled amount before the order is submitted.
    const int gold = 2 * Board().GetTaskItemClass(2)->pTaskBaseReward.GetRewardCoins();
    EXPECT_EQ(Board().GetOrderRewards(2).at(0).rewardItemCount, gold);
    EXPECT_TRUE(Board().OnFlowerOrderTaskDoSubmit(2));
    EXPECT_EQ(Held(kGold), 100 + gold);
    EXPECT_EQ(Held(10200), 2);
}

TEST_F(Orders, AVideoDoesNotUnlockAnOrderThatCameAfterIt) {
    OpenWith({Row(3001, "1,30", kVideoOrder)});
    device.host.bridgeOn = true;
    Launch();
    Hold(kGems, 20);
    Board().UnlockOrderByVideo(2);
    // The refresh replaces the order while its video is still running. The new order comes from
    // the same row, so comparing row ids could not tell the two apart.
    Board().OnFlowerOrderRefreshCall();
    EndVideo(true);
    EXPECT_EQ(Board().GetSlotState(2), SlotState::VideoLocked);
}

TEST_F(Orders, LoadingRefillsABrokenSlotButNotAnEmptiedOne) {
    OpenWith({Row(3001, "1,30"), Row(4001, "1,30")});
    // "NoData" is a valid empty slot and stays empty on loading. "3001_30002" breaks off after two
    // fields, cannot be restored and is replaced by a new order.
    SetEntry("DS_TaskItemSaveData30001", "NoData");
    SetEntry(kSecondSlot, "3001_30002");
    SetEntry(kMarketSlot, "NoData");
    Launch();
    EXPECT_THAT(BoardRows(), ElementsAre(0, 3001, 3001, 3001, 3001, 3001));
    EXPECT_EQ(MarketRow(), 0);
    // A level-up fills slots that are empty without a cool-down, on the board as well as in the
    // market.
    PlayerMgr::Inst().AddPlyerExp(100, false);
    EXPECT_THAT(BoardRows(), Each(3001));
    EXPECT_EQ(MarketRow(), 4001);
}

TEST_F(Orders, TheMarketAsksForASetFlowerFirstAndWaitsBetweenOrders) {
    // The row names a class of flowers and a count of 4 instead of an item, so the flower is
    // chosen when the order is made. The first order asks for 13002, the one after it for 13001.
    OpenWith({Row(4001, "1,1", R"("NeedItemClassStr": "102,4")")});
    const auto needs = [] { return Market().GetMarketOrderTaskItemClass()->pTNCItem.GetNeedItemIds(); };
    LaunchWithToasts();
    EXPECT_THAT(needs(), ElementsAre(13002));
    EXPECT_FALSE(Market().OnMarketOrderTaskBeSubmit());
    Hold(13002, 9);
    EXPECT_TRUE(Market().OnMarketOrderTaskBeSubmit());
    EXPECT_FALSE(Market().OnMarketOrderTaskBeSubmit());
    EXPECT_THAT(toasts, ElementsAre("few flowers"));
    EXPECT_EQ(Held(13002), 5);
    EXPECT_EQ(Entry("DS_TimerDataDate_MarketOrderTaskItemTimer40002_40002"), "600_2031-03-10-12-00-00");

    // The level-up must not fill the slot while its timer runs. After two days the timer is over,
    // and row 4001 still serves at level 2, because the market ignores its upper bound.
    PlayerMgr::Inst().AddPlyerExp(100, false);
    EXPECT_EQ(Entry(kMarketSlot), "NoData");
    Restart(2 * kSecondsPerDay);
    EXPECT_THAT(needs(), ElementsAre(13001));
}

} // namespace
} // namespace posy

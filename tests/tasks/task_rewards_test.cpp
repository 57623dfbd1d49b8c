/*
 * Checks what tasks pay: fixed rewards, the random gold of market orders and the rewards for
 * watching a video. Chances are taken when a task is built and then saved with it, so a restored
 * task pays exactly what was shown. Scripted rolls stand in the order in which building asks for
 * them, so a change to that order changes the expected values here.
 */
#include "economy/rules/reward_item_struct.h"
#include "land/rules/flower_seedling_mgr.h"
#include "shop/rules/orders/flower_order_mgr.h"
#include "tasks/task_test.h"

namespace posy {
namespace {

using TaskRewards = TaskTest;

TEST_F(TaskRewards, AreSavedListedAndPaid) {
    AddRow(7, TaskTypeEnum::TimeLimitedTask, R"("NeedItemStr": "13001,3", "IsRecovery": 1, "RewardGems": 5,
        "RewardExps": 9, "RewardItemsStr": "13002,4,2;10200,2,1", "VideoRewardType": 1,
        "VideoRewardItemsStr": "10203,1,10000", "GroupReawrdItemsStr2": "10201,1;10202,6")");
    SaveCount(kTulip, 5);
    Launch();
    // The one roll picks the entry of the reward group; 1 is the second, so 10202 with 6 is saved.
    Roll({1});
    const std::string saved = Build(7, 4)->GetDataSaveStr();
    EXPECT_EQ(saved, "7_1_4_0;null_null_null_13001-3-5_null_null_null_null_null_null_null_null_null;"
                     "122-5-0-9-0_13002+10200-4+2-2+1_0-10203-1_null_10202-6-0");

    // The rest works on the restored task, so it also shows that the saved text is enough to pay
    // from.
    const TaskPtr task = TaskItemClass::InitWithSaveStr(saved);
    EXPECT_EQ(task->GetDataSaveStr(), saved);
    // The base rewards come first, then the items and the video's item. The group's item is saved
    // but not listed.
    const std::vector<RewardItemStruct> listed = {
        {ItemTypeEnum::Gem, kGem, 5, 1},
        {ItemTypeEnum::Exp, 10004, 9, 1},
        {ItemTypeEnum::FlowerType, kDaisy, 4, 2},
        {ItemTypeEnum::NormalType, kDew, 2, 1},
        {ItemTypeEnum::NormalType, kHourglass, 1, 1},
    };
    EXPECT_EQ(task->GetTaskRewardItemStructList(), listed);

    const auto seedlings = [] { return FlowerSeedlingMgr::Inst().GetFlowerSeedingNumByFlowerIdAndStarLv(kDaisy, 1); };
    const int seedlingsBefore = seedlings();
    task->OnDoTaskSubmit();
    // Submitting takes the 3 tulips that were asked for out of the 5.
    EXPECT_EQ(Count(kTulip), 2);
    EXPECT_EQ(Count(kGem), 5);
    EXPECT_EQ(PlayerMgr::Inst().PlayerExp(), 9);
    EXPECT_EQ(seedlings(), seedlingsBefore + 4);
    EXPECT_EQ(Count(kDew), 2);
    EXPECT_EQ(Count(kHourglass) + Count(10202), 0) << "no video was watched and no group chosen";

    // The video's item is paid only after its state is set to 1, and by its own submit call.
    task->pTaskVideoReward.SetVideoState(1);
    task->pTaskVideoReward.OnTaskDoSubmit();
    EXPECT_EQ(Count(kHourglass), 1);
}

TEST_F(TaskRewards, AnOrdersGoldJittersButNeverBelowNothing) {
    AddRow(1, TaskTypeEnum::MarketOrderTask, R"("RewardCoins": 50)");
    Launch();
    // The first roll is the change and the second its direction: 50 + 99 = 149, 50 - 20 = 30, and
    // 50 - 99 is held at 0.
    const std::tuple<int, int, int> cases[] = {{99, 1, 149}, {20, 0, 30}, {99, 0, 0}};
    for (const auto& [change, upwards, gold] : cases) {
        Roll({change, upwards});
        const TaskPtr restored = TaskItemClass::InitWithSaveStr(Build(1)->GetDataSaveStr());
        EXPECT_EQ(restored->pTaskBaseReward.GetRewardCoins(), gold);
    }
}

TEST_F(TaskRewards, VideoOrdersComeByChanceInTheFirstFiveSlotsTwentyADay) {
    AddRow(1, TaskTypeEnum::FlowerOrderTask,
           R"("VideoRewardType": 2, "VideoRewardItemsStr": "10200,1,5000;10203,2,9000")");
    Launch();
    const auto draw = [this](int slot, std::initializer_list<int> rolls) {
        Roll(rolls);
        return Build(1, slot)->pTaskVideoReward.GetSaveString();
    };
    // The character, the chance, the entry.
    EXPECT_EQ(draw(5, {0, 10, 4999}), "0-10200-1");
    EXPECT_EQ(draw(1, {0, 0, 5000}), "0-10203-2");
    EXPECT_EQ(draw(1, {0, 0, 9000}), "0--");
    EXPECT_EQ(draw(1, {0, 11}), "null");
    EXPECT_EQ(draw(6, {0, 0}), "null");
    // Only the two orders that got an item count. The one saved as 0-- leaves the day's total
    // alone.
    EXPECT_EQ(FlowerOrderMgr::Inst().GetVideoOrderCountPerDay(), 2);
    // Eighteen more orders bring the total from 2 to 20, after which the same rolls give no video.
    for (int made = 2; made < 20; ++made)
        EXPECT_EQ(draw(1, {0, 0, 0}), "0-10200-1");
    EXPECT_EQ(draw(1, {0, 0, 0}), "null");
}

} // namespace
} // namespace posy

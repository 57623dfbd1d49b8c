/*
 * Checks what task conditions count, how they are saved and what an order asks for. A table takes
 * one main task per condition through a near miss, a restart and a hit, comparing the saved text
 * each time. The order tests build tasks outside the families' lists and script the random rolls,
 * so the drawn flowers and counts can be stated exactly. Saved needs end with the wanted amount
 * and the amount reached, and a condition on several things joins their values with a plus sign.
 */
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "land/rules/land_item_mgr.h"
#include "tasks/rules/families/main_task_mgr.h"
#include "tasks/rules/story/plot_mgr.h"
#include "tasks/task_test.h"

namespace posy {
namespace {

using TaskConditions = TaskTest;

TEST_F(TaskConditions, EachFollowsOnlyWhatItAsksForAndSurvivesARestart) {
    // These are pointers to the Inst functions and not references to the managers, so an action
    // that runs after a restart asks for the instance afresh.
    const auto tasks = &TaskMgr::Inst;
    const auto flowers = &FlowerUnlockAndStarMgr::Inst;
    const auto earn = [](int gold, SystemTypeEnum from) { PlayerMgr::Inst().AddPlayerGoldCount(gold, from, false); };
    // One condition per row. For "PlantTargetStr": "13002" with one watering, the saved text is
    // 1-13002-1-0: the target, 1 wanted, 0 done. Watering a tulip leaves it so, and two daisies
    // bring it to 1, as progress stops at the wanted amount.
    const struct {
        const char* columns;
        // Something similar that must not complete the condition; it is empty where the starting
        // value alone is of interest. It may still change the count, as with the five dew that are
        // saved as 5+0.
        Action miss;
        const char* before;
        // Completes the condition, often with more than was asked, so that the limit is checked
        // too.
        Action hit;
        const char* after;
    } cases[] = {
        {R"("TaskDoType": 3, "PlantNum": 1, "PlantTargetStr": "13002")", [] { Water(kTulip); }, "1-13002-1-0",
         [] { Water(kDaisy), Water(kDaisy); }, "1-13002-1-1"},
        {R"("TaskDoType": 6, "PlantNum": 1)", [] { Water(); }, "2-0-1-0",
         [&] { tasks().OnCultivateFlowerChangeTaskNeed(kDaisy); }, "2-0-1-1"},
        {R"("ExploreNumStr": "2,1")", [&] { tasks().OnPetExploreOverChangeTaskNeed(1); }, "2-1-0",
         [&] { tasks().OnPetExploreOverChangeTaskNeed(2); }, "2-1-1"},
        {R"("NeedCompTypeTaskIdsStr": "3,1")", [&] { tasks().OnTaskSubmitChangeTaskNeed(TaskTypeEnum::DailyTask); },
         "3-1-0", [&] { tasks().OnTaskSubmitChangeTaskNeed(TaskTypeEnum::FlowerOrderTask); }, "3-1-1"},
        {R"("NeedProfitsStr": "1,500")", [&] { earn(70, SystemTypeEnum::MainTask); }, "101-1-500-0",
         [&] { earn(120, SystemTypeEnum::GoldShop), earn(kMaxCount, SystemTypeEnum::GoldShop); }, "101-1-500-500"},
        {R"("NeedProfitsStr": "105,50")", [&] { earn(70, SystemTypeEnum::MarketOrder); }, "101-105-50-0",
         [&] { earn(50, SystemTypeEnum::FlowerOrder); }, "101-105-50-50"},
        {R"("ArranMakeNumStr": "14001,2")", [&] { tasks().OnVaseGoodMakeChangeTaskNeed(14000, 3); }, "1-14001-2-0",
         [&] { tasks().OnVaseGoodMakeChangeTaskNeed(14001, 3); }, "1-14001-2-2"},
        {R"("ArranMakeNumStr": "2,1")", [&] { tasks().OnVaseGoodMakeChangeTaskNeed(14000, 1); }, "2-2-1-0",
         [&] { tasks().OnVaseGoodMakeChangeTaskNeed(10402, 1); }, "2-2-1-1"},
        {R"("ArranOrderNumStr": "0,1")", [] {}, "0-1-0", [&] { tasks().OnSubmitVaseGoodOrderChangeTaskNeed(14000); },
         "0-1-1"},
        {R"("TaskDoType": 1, "SubmitPlotId": 3001003)", [] { PlotMgr::Inst().SetPlotHaveDone(3001002); }, "3001003-0",
         [] { PlotMgr::Inst().SetPlotHaveDone(3001003); }, "3001003-1"},
        {R"("UnlockLandNum": 4)", [] {}, "4-3", [] { LandItemMgr::Inst().OnLandUnlockLandCall(16004); }, "4-4"},
        {R"("NeedItemStr": "10200,2;10203,1")", [] { Give(kDew, 5); }, "10200+10203-2+1-5+0",
         [] { Give(kHourglass, 1), Give(kDew, -3); }, "10200+10203-2+1-2+1"},
        {R"("UnlockFlowerIdsStr": "13001,13003")", [] {}, "1-13001+13003-1+0", [&] { flowers().UnlockFlower(kRose); },
         "1-13001+13003-1+1"},
        {R"("UnlockQualityFlowerNumStr": "2,2")", [] {}, "2-2-2-1", [&] { flowers().UnlockFlower(kSunflower); },
         "2-2-2-2"},
        {R"("FlowerLvUpStr": "13002,2")", [&] { flowers().SetFlowerStarLv(kTulip, 2); }, "1-13002-2-1",
         [&] { flowers().SetFlowerStarLv(kDaisy, 2); }, "1-13002-2-2"},
        {R"("LvUpFlowerTypesStr": "3,2")", [&] { flowers().SetFlowerStarLv(kTulip, 3); }, "3-3-2-2",
         [&] { flowers().SetFlowerStarLv(kRose, 2); }, "3-3-2-3"},
        {R"("FlowerLvUpNum": 1)", [] {}, "2-1-0", [&] { flowers().SetFlowerStarLv(kTulip, 4); }, "2-1-1"},
        {R"("WatchVideoStr": "1,1")", [&] { tasks().OnWatchVideoChangeTaskNeed(20001); }, "10018-1-1-0",
         [&] { tasks().OnWatchVideoChangeTaskNeed(10018); }, "10018-1-1-1"},
    };
    // The index serves as row id, as place in the main list and, added to 10000, as the save key,
    // so it has to count from 1 in both loops.
    int index = 0;
    for (const auto& each : cases)
        AddRow(++index, TaskTypeEnum::MainTask, each.columns);
    SaveOpened(SystemTypeEnum::MainTask);
    SaveLevel(5);
    Launch();

    // They are taken one after another in the same garden, so what a case unlocks is there for the later ones.
    index = 0;
    // The order matters. The star cases raise the tulip and the daisy to level 2 or more, so the
    // case that wants three such flowers starts at 2 and needs only the rose.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.columns);
        // Fixes this case's number and moves index on at once, so the keys below already use it.
        // The task is looked up at each call, because a restart comes between the uses.
        const auto task = [i = ++index] { return MainTaskMgr::Inst().GetMainTaskByTaskIndex(i); };
        MainTaskMgr::Inst().OnMainTaskDoTake(task());
        each.miss();
        EXPECT_EQ(SavedNeeds(10000 + index), each.before);
        // From here on the progress comes from the save, so the hit has to reach a restored
        // condition.
        Restart();
        EXPECT_FALSE(task()->IsTaskMeetNeedCondition());
        each.hit();
        EXPECT_EQ(SavedNeeds(10000 + index), each.after);
        EXPECT_TRUE(task()->IsTaskMeetNeedCondition());
    }
}

TEST_F(TaskConditions, TakingRefreshesOnlyTheFirstThatChanges) {
    AddRow(1, TaskTypeEnum::TimeLimitedTask, R"("NeedItemStr": "10200,2", "UnlockLandNum": 4)");
    Launch();
    // Built while the player has no dew and three plots. It is in no family's list, so the two
    // changes below do not reach it.
    const TaskPtr task = Build(1);
    Give(kDew, 2);
    LandItemMgr::Inst().OnLandUnlockLandCall(16004);
    // The refresh stops at the first condition that has changed. The items go from 0 to 2, and the
    // plots still read 3 although there are four.
    EXPECT_TRUE(task->RefreshDataOnTake());
    EXPECT_EQ(task->pTNCItem.GetSaveString(), "10200-2-2");
    EXPECT_EQ(task->pTNCUnlockLand.GetSaveString(), "4-3");
}

/// On flowers of the levels 1, 2, 3 and 4, of which the first two are unlocked.
class OrderContents : public TaskTest {
protected:
    static std::string Draw(int taskId) { return Build(taskId)->pTNCItem.GetSaveString(); }
};

TEST_F(OrderContents, AFlowerOrderSharesItsCountAmongThreeDraws) {
    AddRow(1, TaskTypeEnum::FlowerOrderTask, R"("NeedLvStr": "1,5", "NeedItemClassStr": "102,7")");
    AddRow(2, TaskTypeEnum::FlowerOrderTask, R"("NeedLvStr": "1,5", "NeedItemClassStr": "102,1")");
    AddRow(3, TaskTypeEnum::FlowerOrderTask, R"("NeedLvStr": "12,15", "NeedItemClassStr": "102,5")");
    SaveLevel(12);
    Launch();
    // All seven are tulips, since the daisy is left out during the first orders.
    EXPECT_EQ(Draw(1), "13001-7-0") << "the first orders leave the market's flower alone";
    Quit();
    // Setting this to 0 ends the stage of the first orders. The market's entry further down works
    // the other way round, with 1 for over.
    SetEntry("DS_FlowerOrderTaskFirstTasksState", 0);
    Launch();

    // The character, then for each draw the pool and the flower.
    Roll({0, 99, 1, 99, 0, 99, 1});
    // The flower rolls 1, 0, 1 give daisy, tulip, daisy. A flower drawn twice is listed once with
    // its shares added, so the 7 become 5 and 2.
    EXPECT_EQ(Draw(1), "13002+13001-5+2-0+0");
    Roll({0, 99, 0, 99, 1, 99, 1});
    // A count of 1 goes wholly to the first draw, the tulip. The daisies drawn afterwards get
    // nothing and are not listed.
    EXPECT_EQ(Draw(2), "13001-1-0");
    // A quarter on top of 5 makes 6.25, which is rounded up to 7.
    EXPECT_EQ(Draw(3), "13002-7-0") << "only the window of levels 2 to 10 has a flower, and it costs a quarter more";
}

TEST_F(OrderContents, TheFirstOrdersDrawFromTheWholeWindowHeldOrNot) {
    AddRow(1, TaskTypeEnum::FlowerOrderTask, R"("NeedLvStr": "1,5", "NeedItemClassStr": "102,6")");
    SetEntry("DS_FlowerLockState13003", 0); // Roses could be grown, but none have been.
    SaveCount(kTulip, 3);
    SaveLevel(5);
    Launch();
    // The character, then rose, rose and tulip from the window, which holds the tulip and the rose.
    Roll({0, 99, 1, 99, 1, 99, 0});
    // Six make three shares of 2, so the two rose draws ask for 4 and the tulip for 2. The last
    // part shows what the player holds, no roses and three tulips.
    EXPECT_EQ(Draw(1), "13003+13001-4+2-0+3");
}

TEST_F(OrderContents, TheMarketSearchesDownwardsAndItsFirstOrderIsFixed) {
    AddRow(1, TaskTypeEnum::MarketOrderTask, R"("NeedLvStr": "20,25", "NeedItemClassStr": "102,20")");
    AddRow(2, TaskTypeEnum::MarketOrderTask, R"("NeedLvStr": "20,25", "NeedItemClassStr": "77,20")");
    Launch();
    // The fixed first order asks for the daisy although the row's window is levels 20 to 25.
    EXPECT_EQ(Draw(1), "13002-20-0");
    // Nothing can be drawn for class 77, so the task is built without an item condition.
    EXPECT_EQ(Draw(2), "null");
    Quit();
    SetEntry("DS_MarketFirstOrderTaskState", 1);
    Launch();
    // No flower has level 20, so the search goes down as far as the tulip at level 1. The count
    // stays 20, without the extra quarter that a flower order adds.
    EXPECT_EQ(Draw(1), "13001-20-0");
}

TEST_F(OrderContents, ADrawnItemAddsToTheFixedNeedForIt) {
    AddRow(1, TaskTypeEnum::TimeLimitedTask, R"("NeedItemStr": "13001,2", "NeedItemClassStr": "102,10")");
    SaveCount(kTulip, 4);
    Launch();
    // The fixed 2 and the drawn 10 make one need of 12, and not two needs that would both count
    // the same 4 tulips.
    EXPECT_EQ(Draw(1), "13001-12-4");
}

} // namespace
} // namespace posy

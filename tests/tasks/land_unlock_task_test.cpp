/*
 * Follows the task tied to the next locked plot, in slot 90001: when it begins to count, what it
 * catches up on, and how unlocking the plot submits it and builds the one after. Progress is read
 * from the saved needs, where the last number of each group is what has been reached.
 */
#include "land/rules/land_item_mgr.h"
#include "tasks/rules/families/land_unlock_task_mgr.h"
#include "tasks/task_test.h"

namespace posy {
namespace {

// "1" while the task counts and "0" while it waits.
const std::string kActiveKey = "DS_UnlockLandTaskItemTakeState";

/// The next plot needs level 3 and a task that begins to count at level 2; the one after it a task of its own.
class LandUnlockTasks : public TaskTest {
protected:
    LandUnlockTasks() {
        std::vector<std::string> plots = {
            R"({"ID": 16001})", R"({"ID": 16002, "DefaultLockState": 1, "UnlockLv": 3, "AdditionalConditions": 91})",
            R"({"ID": 16003, "DefaultLockState": 1, "UnlockLv": 9, "AdditionalConditions": 92})"};
        for (int id = 16004; id <= 16050; ++id)
            plots.push_back(fmt::format(R"({{"ID": {}, "DefaultLockState": 1}})", id));
        SetTable("LandLvUp", fmt::format("[{}]", fmt::join(plots, ",")));
        AddRow(91, TaskTypeEnum::LandUnlockTask, R"("NeedLvStr": "2,30", "TaskDoType": 3, "PlantNum": 2,
            "NeedItemStr": "13001,3", "UnlockFlowerIdsStr": "13003", "IsRecovery": 1, "RewardGems": 1)");
        AddRow(92, TaskTypeEnum::LandUnlockTask, R"("NeedLvStr": "9,30", "ExploreNumStr": "0,2")");
    }
};

TEST_F(LandUnlockTasks, WaitsForItsLevelThenCatchesUp) {
    Launch();
    Water();
    Give(kTulip, 4);
    // Neither the watering nor the tulips count before level 2.
    EXPECT_EQ(SavedNeeds(90001), "13001-3-0 2-0-2-0 1-13003-0");
    EXPECT_EQ(Entry(kActiveKey), "<none>");

    LevelUp();
    EXPECT_EQ(Entry(kActiveKey), "1");
    std::vector<int> told;
    LandUnlockTaskMgr::Inst().unlockConditionChanged.Add(TaskMgr::Inst(), [&](int landId) { told.push_back(landId); });
    Water();
    // Waking reads the four tulips already owned, but the earlier watering is not made up for: the
    // 1 is the later one.
    EXPECT_EQ(SavedNeeds(90001), "13001-3-4 2-0-2-1 1-13003-0");
    EXPECT_THAT(told, ::testing::ElementsAre(16002));
}

TEST_F(LandUnlockTasks, ARestartThatWakesItRereadsWhatIsOwnedAndKeepsWhatWasCounted) {
    Launch();
    LevelUp();
    Water();
    Restart();
    // The player is at level 2, enough for the task but short of the plot's 3.
    EXPECT_EQ(Entry(kActiveKey), "0") << "at start-up it is the plot's level that counts";
    Give(kTulip, 4);
    Quit();
    SaveLevel(3);
    SetEntry("DS_FlowerLockState13003", 0);
    Launch();
    EXPECT_EQ(Entry(kActiveKey), "1");
    // The tulips and the flower are read afresh, while the planting count of 1 is kept from before
    // the restarts.
    EXPECT_EQ(SavedNeeds(90001), "13001-3-4 2-0-2-1 1-13003-1");
}

TEST_F(LandUnlockTasks, UnlockingThePlotSubmitsItAndBuildsTheNext) {
    SaveLevel(3);
    SaveCount(kTulip, 4);
    Launch();
    LandItemMgr::Inst().OnLandUnlockLandCall(16002);
    // Four less the three that the task takes.
    EXPECT_EQ(Count(kTulip), 1);
    EXPECT_EQ(Count(kGem), 1);
    // Task 91 is submitted (2), task 92 is taken (1), and it does not count yet (0), as level 3 is
    // below its 9.
    EXPECT_EQ(State(91) + State(92) + Entry(kActiveKey), "210");
    EXPECT_EQ(SavedNeeds(90001), "0-2-0");

    // The plots after this one name no task, so the slot stays empty.
    LandItemMgr::Inst().OnLandUnlockLandCall(16003);
    EXPECT_EQ(Entry(SlotKey(90001)), "NoData");
    EXPECT_EQ(LandUnlockTaskMgr::Inst().GetTaskItem(), nullptr);
}

} // namespace
} // namespace posy

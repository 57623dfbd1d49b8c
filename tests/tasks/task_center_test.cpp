/*
 * Covers the two task lists of the task center: daily tasks, which are renewed with the date, and
 * develop tasks, which are claimed for good. Each fixture writes its rows in the constructor, and
 * a test then launches, makes progress, claims and restarts to see what the save kept. A task is
 * saved under its family's base key plus its row's place in that family, so row 52 uses 50002 even
 * while row 51 is not in the list.
 */
#include "tasks/rules/families/daily_task_mgr.h"
#include "tasks/rules/families/develop_task_mgr.h"
#include "tasks/task_test.h"

namespace posy {
namespace {

using ::testing::ElementsAre;

class DailyTasks : public TaskTest {
protected:
    DailyTasks() {
        // Row 51 asks for level 2 and so is not in a new player's list. Row 52 is done by a single
        // watering.
        AddRow(51, TaskTypeEnum::DailyTask, R"("NeedLvStr": "2,30", "NeedProfitsStr": "1,50")");
        AddRow(52, TaskTypeEnum::DailyTask, R"("TaskDoType": 3, "PlantNum": 1, "RewardGems": 2)");
        SaveOpened(SystemTypeEnum::DailyTask);
    }

    static DailyTaskMgr& Mgr() { return DailyTaskMgr::Inst(); }
    // Row 52 is the last of the list whether or not 51 has joined.
    static TaskPtr Watering() { return Mgr().GetTaskItemClassList().back(); }
};

TEST_F(DailyTasks, AreClaimedOnceADay) {
    Launch();
    EXPECT_FALSE(Mgr().HasClaimableTask());
    Water();
    EXPECT_TRUE(Mgr().HasClaimableTask());
    Mgr().OnDaylyTaskDoSubmit(Watering());

    // Neither a restart nor a clock set back opens it again.
    for (const int secondsAway : {60, -3 * kSecondsPerDay}) {
        Restart(secondsAway);
        EXPECT_FALSE(Mgr().HasClaimableTask());
        Mgr().OnDaylyTaskDoSubmit(Watering());
        EXPECT_EQ(Count(kGem), 2);
    }
    // The saved date follows the clock back to 7 March, while the claim holds. The restart a day
    // later counts from there, so 8 March brings a fresh task.
    EXPECT_EQ(Entry("DS_DailyTaskDateData"), "2031-03-07");

    Restart(kSecondsPerDay);
    EXPECT_EQ(State(52), "1");
    EXPECT_EQ(SavedNeeds(50002), "2-0-1-0");
}

TEST_F(DailyTasks, OneClaimedTodayStaysClaimedWhenItsEntryIsDamaged) {
    Launch();
    Water();
    Mgr().OnDaylyTaskDoSubmit(Watering());
    Quit();
    // The cut-off text cannot be restored as a task. The claim survives because it is also kept in
    // the task's own state entry.
    SetEntry(SlotKey(50002), "52_50002_2_0;damaged");
    Launch();
    EXPECT_TRUE(TaskCenterFamily::IsClaimed(*Watering()));
    EXPECT_FALSE(Mgr().HasClaimableTask());
    Water();
    Mgr().OnDaylyTaskDoSubmit(Watering());
    EXPECT_EQ(Count(kGem), 2);
    EXPECT_EQ(State(52), "2");

    // Its entry is whole again, and still reads as claimed.
    Restart();
    // Only the damaged entry was ever rejected, so the one written in its place was read without
    // trouble.
    EXPECT_THAT(device.Store().RejectedKeys(), ::testing::ElementsAre(SlotKey(50002)));
    EXPECT_TRUE(TaskCenterFamily::IsClaimed(*Watering()));
    EXPECT_EQ(SavedNeeds(50002), "2-0-1-0");
}

TEST_F(DailyTasks, MidnightReplacesTheList) {
    Launch();
    Water();
    const TaskPtr yesterdays = Watering();
    // Thirteen hours carry the clock past midnight into 11 March, with no restart between.
    Pause(13 * 3600);
    EXPECT_EQ(Entry("DS_DailyTaskDateData"), "2031-03-11");
    EXPECT_EQ(SavedNeeds(50002), "2-0-1-0");
    // The finished task from the old list must not pay once the list has been replaced.
    Mgr().OnDaylyTaskDoSubmit(yesterdays);
    EXPECT_EQ(Count(kGem), 0);
}

TEST_F(DailyTasks, ARowReachedTodayJoinsAtTheNextStart) {
    Launch();
    LevelUp();
    EXPECT_THAT(Ids(Mgr().GetTaskItemClassList()), ElementsAre(52));
    Restart();
    EXPECT_THAT(Ids(Mgr().GetTaskItemClassList()), ElementsAre(51, 52));
    EXPECT_EQ(SavedNeeds(50001), "104-1-50-0");
}

TEST_F(DailyTasks, ThoseMadeAtStartUpSeeTheSavedGarden) {
    AddRow(53, TaskTypeEnum::DailyTask, R"("NeedItemStr": "10200,9", "UnlockFlowerIdsStr": "13003")");
    SaveCount(kDew, 4);
    Launch();
    // The count of 4 shows that the saved items were already loaded when the task was made;
    // otherwise it would read 0.
    EXPECT_EQ(SavedNeeds(50003), "10200-9-4 1-13003-0");
}

class DevelopTasks : public TaskTest {
protected:
    DevelopTasks() {
        // The rows stand in the order 63, 62, 61, which sets their keys to 60001, 60002 and 60003.
        // Row 61 waits for 63 to be claimed.
        AddRow(63, TaskTypeEnum::DevelopTask, R"("RewardGems": 10)");
        AddRow(62, TaskTypeEnum::DevelopTask, R"("NeedCompTypeTaskIdsStr": "6,2")");
        AddRow(61, TaskTypeEnum::DevelopTask, R"("NeedTaskIdStr": "63", "NeedCompTypeTaskIdsStr": "6,2")");
    }

    static const std::vector<TaskPtr>& List() { return DevelopTaskMgr::Inst().GetTaskItemClassList(); }
};

TEST_F(DevelopTasks, AClaimIsForGoodAndTakesWhatWaitedForIt) {
    SaveOpened(SystemTypeEnum::Develop);
    Launch();
    const TaskPtr first = List().front();
    DevelopTaskMgr::Inst().OnDevelopTaskDoSubmit(first);
    DevelopTaskMgr::Inst().OnDevelopTaskDoSubmit(first);
    EXPECT_EQ(Count(kGem), 10);
    // Row 61 takes the place of 63 at the front, but after a restart the list is back in row
    // order.
    EXPECT_THAT(Ids(List()), ElementsAre(61, 62));

    Restart(5 * kSecondsPerDay);
    EXPECT_THAT(Ids(List()), ElementsAre(62, 61));
    // Row 62 was already taken when 63 was claimed and counts it. Row 61 was taken because of that
    // claim and starts from 0.
    EXPECT_EQ(SavedNeeds(60002), "6-2-1");
    EXPECT_EQ(SavedNeeds(60003), "6-2-0");
}

TEST_F(DevelopTasks, FeaturesThatOpenDuringStartUpTakeTheirTasksOnce) {
    SetTable("SystemOpen", R"([
        {"ID": 104, "SystemIntType": 104, "IsMain": 1, "UnlockLv": 1, "UnlockTaskId": 91, "UnlockTaskStatus": 1},
        {"ID": 120, "SystemIntType": 120, "IsMain": 1, "UnlockLv": 1, "UnlockTaskId": 91, "UnlockTaskStatus": 1}])");
    SetTable("LandLvUp", R"([{"ID": 16001, "DefaultLockState": 1, "AdditionalConditions": 91}])");
    AddRow(91, TaskTypeEnum::LandUnlockTask, R"("UnlockLandNum": 99)");
    AddRow(21, TaskTypeEnum::BranchTask, R"("UnlockLandNum": 99)");
    SetEntry("DS_SystemOpenState104", 0);
    SetEntry("DS_SystemOpenState120", 0);
    Launch();
    // Taking task 91 during the start opens both features. The develop rows must then be listed
    // once each, with 61 still waiting for 63.
    EXPECT_THAT(Ids(List()), ElementsAre(63, 62));
    EXPECT_EQ(State(21), "1");
}

} // namespace
} // namespace posy

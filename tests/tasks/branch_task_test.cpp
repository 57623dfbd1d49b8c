/*
 * Checks the one branch task held in slot 20001: what its submission pays, which task follows, the
 * cool-down, the daily count and the button's texts. The constructor lays out rows and saved
 * entries before the launch that reads them. The tests then drive the manager and compare item
 * counts and saved entries.
 */
#include "tasks/rules/families/branch_task_mgr.h"
#include "tasks/task_test.h"

namespace posy {
namespace {

// Holds the number submitted and its day, as in "3_2031-03-10".
const std::string kDayKey = "DS_BranchTaskBaseData";
// Holds the length in seconds and the moment it counts from, or "0_0" once it has ended.
const std::string kTimerKey = "DS_TimerDataDate_BranchTaskItemTimer20001_20001";

class BranchTasks : public TaskTest {
protected:
    static constexpr int kChore = 21, kVideo = 23;

    BranchTasks() {
        // Needs three tulips while five are saved, so it can be submitted from the start.
        AddRow(kChore, TaskTypeEnum::BranchTask, R"("TaskDoType": 2, "NeedItemStr": "13001,3", "IsRecovery": 1,
            "RewardGems": 1, "GroupReawrdItemsStr1": "10200,2", "GroupReawrdItemsStr2": "10203,4")");
        // No test expects this row in the slot, though its id lies between the other two.
        AddRow(22, TaskTypeEnum::BranchTask, R"("NeedLvStr": "0,0")");
        AddRow(kVideo, TaskTypeEnum::BranchTask, R"("TaskDoType": 12, "WatchVideoStr": "1,1")");
        SaveOpened(SystemTypeEnum::BrachTask);
        SaveCount(kTulip, 5);
    }

    static BranchTaskMgr& Mgr() { return BranchTaskMgr::Inst(); }
    // Gives 0 for an empty slot.
    static int HeldId() { return Mgr().GetTaskItemClass() ? Mgr().GetTaskItemClass()->GetTaskId() : 0; }

    /// Launches with an empty slot, and submits the day's `number`th task.
    void SubmitNumber(int number) {
        // The submission itself adds one: for the 30th, the entry starts at 29.
        SetEntry(kDayKey, JoinFields(number - 1, "2031-03-10"));
        SetEntry(SlotKey(20001), "DefaultNoData");
        Launch();
        Mgr().OnBranchTaskDoSubmit(BranchTaskMgr::kBaseReward);
    }
};

TEST_F(BranchTasks, PayOnlyTheChosenRewardAndTakeNoItems) {
    Launch();
    EXPECT_EQ(Mgr().GetBranchComditionShowStr(*Mgr().GetTaskItemClass()), "3/3");
    // Gems, dew and hourglasses, added up over the choices: the second adds two dew and leaves the
    // gem count at 1, so the base reward is not paid along with it.
    const std::array<int, 3> paidAfter[] = {{1, 0, 0}, {1, 2, 0}, {1, 2, 4}};
    for (int choice = 1; choice <= 3; ++choice) {
        Mgr().OnBranchTaskDoSubmit(choice);
        EXPECT_EQ((std::array{Count(kGem), Count(kDew), Count(kHourglass)}), paidAfter[choice - 1]);
    }
    // The row sets "IsRecovery", yet three submissions leave all five tulips.
    EXPECT_EQ(Count(kTulip), 5);

    // Leaves two of the three needed, and the saved need follows at once.
    Give(kTulip, -3);
    EXPECT_EQ(SavedNeeds(20001), "13001-3-2");
    Mgr().OnBranchTaskDoSubmit(BranchTaskMgr::kBaseReward);
    EXPECT_EQ(Entry(kDayKey), "3_2031-03-10") << "a task that is not met cannot be submitted";
}

TEST_F(BranchTasks, AVideoTaskComesAtSetCounts) {
    // The pair 29 and 30 marks an edge: the first is followed by a chore, the second by a video.
    const std::pair<int, int> cases[] = {{10, kChore}, {29, kChore}, {30, kVideo},
                                         {50, kVideo}, {58, kVideo}, {70, kChore}};
    for (const auto& [number, next] : cases) {
        SubmitNumber(number);
        EXPECT_EQ(HeldId(), next) << "after " << number;
        Quit();
    }
}

TEST_F(BranchTasks, TheTwentiethIsFollowedByACoolDownThatRunsWhileAway) {
    SubmitNumber(20);
    EXPECT_EQ(Entry(kTimerKey), "1200_2031-03-10-12-00-00");
    EXPECT_EQ(Entry(SlotKey(20001)), "NoData");
    // A level gained during the cool-down must not fill the slot.
    LevelUp();
    EXPECT_EQ(HeldId(), 0);

    // With the clock an hour back, the cool-down counts anew from the earlier moment, so the
    // player does not wait an hour more.
    Restart(-3600);
    EXPECT_EQ(Entry(kTimerKey), "1200_2031-03-10-11-00-00");
    Restart(200);
    int secondsLeft = 0;
    Mgr().coolDownTicked.Add(Mgr(), [&](int seconds) { secondsLeft = seconds; });
    Wait(1);
    // 1200 less the 200 seconds away and the one waited.
    EXPECT_EQ(secondsLeft, 999);

    Restart(1000);
    EXPECT_EQ(Entry(kTimerKey), "0_0");
    EXPECT_EQ(HeldId(), kVideo);
    TaskMgr::Inst().OnWatchVideoChangeTaskNeed(20001);
    EXPECT_EQ(SavedNeeds(20001), "20001-1-1-1");
}

// At the top level with every story done, nothing else would ever draw the next task.
TEST_F(BranchTasks, ACoolDownThatCannotBeReadEndsAndFillsTheEmptySlot) {
    // The slot starts empty, so a task can be held later only if the end of the cool-down draws
    // it.
    SetEntry(SlotKey(20001), "NoData");
    SetEntry(kTimerKey, "1200_yesterday");
    Launch();
    Wait(1);
    EXPECT_EQ(Entry(kTimerKey), "0_0");
    EXPECT_EQ(HeldId(), kChore);
    Quit();
    EXPECT_THAT(device.Store().RejectedKeys(), ::testing::Contains(kTimerKey));
}

TEST_F(BranchTasks, TheCountBelongsToItsDay) {
    // An earlier day's count and an unreadable one start again at 0; a count dated ahead of the
    // clock is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"7_2031-03-09", "0_2031-03-10"}, {"x", "0_2031-03-10"}, {"7_2031-03-20", "7_2031-03-20"}};
    for (const auto& [before, after] : cases) {
        SetEntry(kDayKey, before);
        Launch();
        EXPECT_EQ(Entry(kDayKey), after);
        Quit();
    }
    SubmitNumber(5);
    // From noon this passes midnight with no new launch, so the running game must reset the count
    // itself.
    Pause(13 * 3600);
    EXPECT_EQ(Entry(kDayKey), "0_2031-03-11");
}

TEST_F(BranchTasks, TheButtonsTextsFitTheWork) {
    // These rows are of another family, which shows that the texts come from the task passed in
    // and not from the one in the slot.
    AddRow(1, TaskTypeEnum::TimeLimitedTask, R"("TaskDoType": 2, "NeedItemStr": "10200,2;13001,1")");
    AddRow(2, TaskTypeEnum::TimeLimitedTask, R"("TaskDoType": 2)");
    AddRow(3, TaskTypeEnum::TimeLimitedTask, R"("TaskDoType": 3, "PlantNum": 6)");
    AddRow(4, TaskTypeEnum::TimeLimitedTask, R"("TaskDoType": 6, "PlantNum": 2, "PlantTargetStr": "13002")");
    AddRow(5, TaskTypeEnum::TimeLimitedTask, R"("TaskDoType": 4, "ArranMakeNumStr": "3,2")");
    Launch();
    const auto shown = [](int id) {
        const TaskPtr task = Build(id);
        return fmt::format("{}|{}|{}", Mgr().GetBranchTaskIcon(*task), Mgr().GetBranchConditionStrItemName(*task),
                           Mgr().GetBranchComditionShowStr(*task));
    };
    // With two needs the names are joined, while the icon and the count come from the first alone.
    EXPECT_EQ(shown(1), "item_dewdrop|Dewdrop;Tulip|0/2");
    EXPECT_EQ(shown(2), "||");
    EXPECT_EQ(shown(3), "TaskIcon_plant||0/6");
    EXPECT_EQ(shown(4), "flower_daisy_icon|Daisy|0/2");
    EXPECT_EQ(shown(5), "TaskIcon_vaseGood|3品质插花|0/2"); // The same words in either language.
}

} // namespace
} // namespace posy

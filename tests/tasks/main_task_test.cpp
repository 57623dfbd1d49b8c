/*
 * Takes main tasks from offer to payment and checks their order, their conditions and their
 * recovery from damaged entries. Tasks are reached by index and move from the list on offer to the
 * list of those taken; their state, slot entry and calls to the display are compared along the
 * way. Conditions are met through the game's own events, such as watering, gaining a level or
 * finishing a plot.
 */
#include "tasks/rules/families/main_task_mgr.h"
#include "tasks/rules/story/plot_mgr.h"
#include "tasks/task_test.h"

namespace posy {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes down the calls in order, so that a test can check their sequence as well as their number.
// The 0.5 it returns for a move is what taking a task hands back to its caller.
struct RecordingHud : Tracked, IDMainTaskShow {
    void OnTaskListChangeCall() override { calls.push_back("list"); }
    float OnTaskItemSequenceChangeCall(int index) override { return calls.push_back(JoinFields("move", index)), 0.5f; }
    void OnTaskNeedConditionChangeCall(int index) override { calls.push_back(JoinFields("need", index)); }

    std::vector<std::string> calls;
};

class MainTasks : public TaskTest {
protected:
    MainTasks() { SaveOpened(SystemTypeEnum::MainTask); }

    static MainTaskMgr& Mgr() { return MainTaskMgr::Inst(); }
    // Indexes start at 1, and index 1 belongs to slot 10001.
    static TaskPtr Task(int index) { return Mgr().GetMainTaskByTaskIndex(index); }
};

TEST_F(MainTasks, AreOfferedTakenAndPaidOnce) {
    AddRow(11, TaskTypeEnum::MainTask, R"("TaskDoType": 3, "PlantNum": 1, "TakeType": 2, "RewardCoins": 10)");
    AddRow(12, TaskTypeEnum::MainTask, R"("NeedTaskIdStr": "11")");
    Launch();
    RecordingHud hud;
    Mgr().SetMainTaskShow(hud);
    const TaskPtr first = Task(1);
    Water();
    EXPECT_FALSE(first->IsTaskMeetNeedCondition()) << "a task on offer counts nothing";

    EXPECT_EQ(Mgr().OnMainTaskDoTake(first), 0.5f);
    EXPECT_EQ(State(11), "1");
    Water();
    Mgr().OnMainTaskBeSubmit(first);
    // The second submission must change nothing: the gold rises by 10 once, and the display gets
    // one "list" call.
    Mgr().OnMainTaskBeSubmit(first);
    EXPECT_EQ(Count(kGold), 110);
    EXPECT_EQ(State(11), "2");
    EXPECT_EQ(Entry(SlotKey(10001)), "NoData");
    EXPECT_THAT(hud.calls, ElementsAre("move_1", "need_1", "list"));

    Restart();
    // Row 12 needs task 11, whose submitted state has to outlast the restart for it to be offered.
    EXPECT_THAT(Ids(Mgr().GetCanTakeMainTaskList()), ElementsAre(12));
    EXPECT_THAT(Mgr().GetTakeMainTaskList(), IsEmpty());
}

TEST_F(MainTasks, WaitForTheirLevelPlotAndEarlierTasks) {
    AddRow(1, TaskTypeEnum::MainTask, R"("TakeType": 1)");
    AddRow(2, TaskTypeEnum::MainTask, R"("NeedLvStr": "2,2")");
    AddRow(3, TaskTypeEnum::MainTask, R"("NeedTaskIdStr": "1")");
    AddRow(4, TaskTypeEnum::MainTask, R"("TakePlotID": 3001002)");
    Launch();
    Mgr().OnMainTaskDoTake(Task(1));
    Mgr().OnMainTaskBeSubmit(Task(1));
    EXPECT_THAT(Mgr().GetCanTakeMainTaskList(), IsEmpty()) << "this row's submission offers nothing by itself";
    // Gaining a level looks through all the rows again, so row 3 appears along with row 2, though
    // only row 2 asks for a level.
    LevelUp();
    EXPECT_THAT(Ids(Mgr().GetCanTakeMainTaskList()), ElementsAre(3, 2));
    PlotMgr::Inst().SetPlotHaveDone(3001002);
    // The new offer goes between the others: the row with a level need stays behind those without
    // one.
    EXPECT_THAT(Ids(Mgr().GetCanTakeMainTaskList()), ElementsAre(3, 4, 2));
}

TEST_F(MainTasks, AMetTaskMovesToTheFront) {
    AddRow(20, TaskTypeEnum::MainTask, R"("NeedLvStr": "5,30", "NeedItemStr": "10200,1")");
    AddRow(30, TaskTypeEnum::MainTask, R"("NeedLvStr": "3,30", "UnlockLandNum": 9)");
    AddRow(10, TaskTypeEnum::MainTask, R"("NeedLvStr": "5,30", "UnlockLandNum": 9)");
    SaveLevel(5);
    Launch();
    for (int index : {1, 2, 3})
        Mgr().OnMainTaskDoTake(Task(index));
    // Unmet tasks stand by their lowest level and then by id: 30 asks for level 3, while 10 and 20
    // both ask for 5.
    EXPECT_THAT(Ids(Mgr().GetTakeMainTaskList()), ElementsAre(30, 10, 20));
    // Set after the tasks are taken, so that only the calls caused by the dew are written down.
    RecordingHud hud;
    Mgr().SetMainTaskShow(hud);
    Give(kDew, 1);
    // The met task passes both others, which keep their order.
    EXPECT_THAT(Ids(Mgr().GetTakeMainTaskList()), ElementsAre(20, 30, 10));
    EXPECT_THAT(hud.calls, ElementsAre("move_1", "need_1"));
}

TEST_F(MainTasks, ATakenTaskWhoseEntryIsBadStartsAgain) {
    AddRow(11, TaskTypeEnum::MainTask, R"("NeedItemStr": "10200,2")");
    // Out of reach at this level, this row gives the damage below an id that exists but cannot be
    // held.
    AddRow(12, TaskTypeEnum::MainTask, R"("NeedLvStr": "9,30")");
    Launch();
    Mgr().OnMainTaskDoTake(Task(1));
    const std::string good = Entry(SlotKey(10001));
    // Each pair swaps one piece of the good entry: an unknown id, one not on offer, another slot's
    // number, an unknown item, a count that is no number or is negative, or a missing field.
    const std::pair<std::string, std::string> damages[] = {
        {"11_", "99_"},
        {"11_", "12_"},
        {"_10001_", "_10002_"},
        {"_0;", "_5;"},
        {"10200-", "77777-"},
        {"10200-2", "10200-2+2"},
        {"10200-2-0", "10200-2--1"},
        {"null_", ""},
        {";null_null_null_null_null", ""},
    };
    for (const auto& [from, to] : damages) {
        Quit();
        // Works on a fresh copy, so damages do not add up. The piece must occur in the entry, or
        // `replace` throws.
        SetEntry(SlotKey(10001), std::string(good).replace(good.find(from), from.size(), to));
        Launch();
        // The task stays taken and its entry is written again as it was when first taken.
        EXPECT_EQ(Entry(SlotKey(10001)), good) << from << " became " << to;
        EXPECT_EQ(TaskMgr::Inst().GetTaskItemClass(10001), Mgr().GetTakeMainTaskList().at(0));
    }
    Quit();
    // The damaged entry is also set apart as rejected, not just overwritten.
    EXPECT_THAT(device.Store().RejectedKeys(), ::testing::Contains(SlotKey(10001)));
}

} // namespace
} // namespace posy

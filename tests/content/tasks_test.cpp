// What the rules silently assume of tasks, orders, features, stories and the guide.
#include "content/tables.h"

#include <map>
#include <numeric>
#include <set>
#include <tuple>

namespace posy::content {
namespace {

// The values are those of the TaskType column. As the enum is unscoped, they convert to `int` by
// themselves in calls to `Where` and `Contains` and in comparisons with `Row::Int`.
enum Family { Main = 1, Branch = 2, Board = 3, Market = 4, Daily = 5, Develop = 6, Land = 9 };
constexpr int kTopLevel = 30;
// This and `kVideoWork` are values of TaskDoType, the same numbers that are the keys of
// `kNeedColumns`.
constexpr int kItemWork = 2;
constexpr int kVideoWork = 12;

/// The columns in which each kind of work states its need.
const std::map<int, std::vector<std::string>> kNeedColumns{
    {1, {"SubmitPlotId"}},
    {2, {"NeedItemStr", "NeedItemClassStr"}},
    {3, {"PlantNum"}},
    {4, {"ArranMakeNumStr"}},
    {5, {"ExploreNumStr"}},
    {6, {"PlantNum"}},
    {7, {"UnlockLandNum"}},
    {8, {"UnlockFlowerIdsStr", "UnlockQualityFlowerNumStr"}},
    {9, {"FlowerLvUpStr", "FlowerLvUpNum", "LvUpFlowerTypesStr"}},
    {10, {"NeedCompTypeTaskIdsStr"}},
    {11, {"NeedProfitsStr"}},
    {12, {"WatchVideoStr"}},
    {13, {"ArranOrderNumStr"}},
};

Rows TasksOf(Family family) {
    return Where("TaskConfig", "TaskType", family);
}

// NeedLvStr holds the first and last level of a window, both included: "6,10" is offered at 6 and
// at 10, but not at 11. A list of fewer than two numbers throws.
bool IsOfferedAt(const Row& task, int level) {
    const Ints levels = task.Numbers("NeedLvStr");
    return levels.at(0) <= level && level <= levels.at(1);
}

// Each currency counts as one line however large it is, each entry of the item list as one, and a
// video reward as one more. Coins, experience and two items make 4, which is one too many for the
// task centre.
std::size_t RewardLines(const Row& task) {
    return task.Has("RewardGems") + task.Has("RewardCoins") + task.Has("RewardExps") + task.Has("RewardEnergys") +
           task.Entries("RewardItemsStr").size() + task.Has("VideoRewardType");
}

// Several rows can share a feature, but only one may have IsMain set. If none has, the failure is
// recorded and `at` then throws, which ends the calling test.
Row FeatureRow(int feature) {
    Rows rows = Where("SystemOpen", "SystemIntType", feature);
    std::erase_if(rows, [](const Row& row) { return !row.Has("IsMain"); });
    EXPECT_EQ(rows.size(), 1u) << "SystemOpen needs one main row for feature " << feature;
    return rows.at(0);
}

TEST(TaskContent, EachTaskHasOneNeedOfItsKindAndRewardsThatFit) {
    std::set<int> kinds;
    for (const Row& task : Table("TaskConfig")) {
        const int work = task.Int("TaskDoType");
        kinds.insert(work);
        // This is a set because two kinds of work can share a column: PlantNum is listed under
        // both 3 and 6 and must count once.
        std::set<std::string> needs;
        for (const auto& [kind, columns] : kNeedColumns) {
            for (const std::string& column : columns) {
                // On any other task, this column is the story that its handing-in plays.
                if (task.Has(column) && (kind != 1 || work == 1))
                    needs.insert(column);
            }
        }
        // The size is tested first, so `begin` is not read from an empty set. An item task that
        // fills both NeedItemStr and NeedItemClassStr has two needs and fails, though both columns
        // belong to its kind.
        task.Expect(needs.size() == 1 && std::ranges::count(kNeedColumns.at(work), *needs.begin()) == 1, "TaskDoType",
                    "one need, of this kind");
        const bool isInTaskCenter = Contains({Daily, Develop}, task.Int("TaskType"));
        task.Expect(RewardLines(task) <= (isInTaskCenter ? 3u : 4u), "RewardItemsStr",
                    "the form has no room for so many rewards");
        for (const Ints& line : task.Entries("RewardItemsStr")) {
            // A line is id, number and type, where type 1 is an item and 2 is seedlings. For
            // seedlings the id must also be a row of GeneLab.
            const bool isSeedlings = line.size() == 3 && line[2] == 2;
            task.Expect(line.size() == 3 && (line[2] == 1 || (isSeedlings && HasRow("GeneLab", line[0]))),
                        "RewardItemsStr", "each line is an item, or seedlings of a flower");
            task.Expect(!isSeedlings || task.Int("TaskType") != Branch, "RewardItemsStr",
                        "a favour gives no seedlings");
        }
        if (task.Int("VideoRewardType") == 2) {
            Ints rates;
            for (const Ints& line : task.Entries("VideoRewardItemsStr"))
                rates.push_back(line.at(2));
            // The third numbers are running limits, not separate shares: 3000, 8000, 10000 passes,
            // while 5000, 3000, 2000 fails.
            task.Expect(!rates.empty() && std::ranges::is_sorted(rates) && rates.back() == 10000, "VideoRewardItemsStr",
                        "rates rise to 10000");
        }
    }
    // A kind missing from the map has already failed above, so equal sizes mean that every kind in
    // the map is used by at least one task.
    EXPECT_EQ(kinds.size(), kNeedColumns.size());
}

TEST(TaskContent, NothingOnTheMainRoadNeedsAVideoAFavourOrALostStory) {
    for (const Family family : {Main, Land}) {
        for (const Row& task : TasksOf(family)) {
            task.Expect(task.Int("TaskDoType") != kVideoWork, "TaskDoType", "it needs no video");
            // The first number of each entry is the family of the tasks to complete, so it can be
            // compared with `Branch`.
            task.Expect(!Contains(task.Heads("NeedCompTypeTaskIdsStr"), Branch), "NeedCompTypeTaskIdsStr",
                        "a favour may never be finished");
        }
    }
    // Only the oldest waiting story is saved, so the opening one alone is sure to be played.
    for (const Row& task : Table("TaskConfig")) {
        task.Expect(Contains({0, 3001001}, task.Int("TakePlotID")), "TakePlotID",
                    "only the opening story is waited for");
        // SubmitPlotId is the need only when TaskDoType is 1. On other tasks the story merely
        // plays at the handing-in, so any is allowed.
        task.Expect(task.Int("TaskDoType") != 1 || task.Int("SubmitPlotId") == 3001001, "SubmitPlotId",
                    "only the opening story is waited for");
    }
    for (const Row& task : TasksOf(Daily))
        task.Expect(!task.Has("NeedTaskIdStr"), "NeedTaskIdStr", "a daily task waits for no other");
}

TEST(TaskContent, MainTasksFormAtMostThreeThreads) {
    // Tasks of one thread follow one another, so no more are live at once than there are threads.
    std::set<int> threadEnds;
    for (const Row& task : TasksOf(Main)) {
        const Ints awaited = task.Numbers("NeedTaskIdStr");
        // `RowOf` throws for an unknown id, so this also proves that every awaited task exists.
        for (const int id : awaited)
            task.Expect(RowOf("TaskConfig", id).Int("TakeType") == 2, "NeedTaskIdStr",
                        "what it waits for has TakeType 2");
        // A task replaces the end that it follows; one that follows no current end opens a new
        // thread. If 1 and 2 wait for nothing, the ends are {1, 2}, and a task 3 that waits for 1
        // makes them {2, 3}. Only one end is taken out even when a task waits for several, so the
        // count can be too high but not too low. It also depends on the table listing a task after
        // those it awaits.
        if (const auto end = std::ranges::find_first_of(threadEnds, awaited); end != threadEnds.end())
            threadEnds.erase(end);
        threadEnds.insert(task.Id());
        task.Expect(threadEnds.size() <= 3, "NeedTaskIdStr", "the HUD shows three tasks");
    }
}

TEST(TaskContent, EveryLevelHasAPlainFavourAndAVideoOne) {
    for (const Row& task : TasksOf(Branch)) {
        task.Expect(task.Has("RewardExps") || task.Has("GroupReawrdItemsStr1"), "RewardExps",
                    "it pays experience or a group");
        task.Expect(task.Int("TaskDoType") != kItemWork, "TaskDoType", "a favour would never take the items");
    }
    for (int level = 1; level <= kTopLevel; ++level) {
        // One entry is kept for each favour offered, repeats included, so that two video favours
        // at the same level are noticed. Kinds 3 and 6 are the two that state their need in
        // PlantNum.
        Ints work;
        for (const Row& task : TasksOf(Branch)) {
            if (IsOfferedAt(task, level))
                work.push_back(task.Int("TaskDoType"));
        }
        EXPECT_EQ(std::ranges::count(work, kVideoWork), 1) << "Video favours at level " << level;
        EXPECT_TRUE(Contains(work, 3) || Contains(work, 6)) << "No planting favour at level " << level;
    }
}

TEST(TaskContent, OrdersCoverEveryLevelAndAlwaysFindAFlower) {
    for (const auto& [family, leastGold] : {std::pair(Board, 10), std::pair(Market, 100)}) {
        for (const Row& order : TasksOf(family)) {
            order.Expect(order.Int("TaskDoType") == kItemWork && order.Int("IsRecovery") == 1, "IsRecovery",
                         "an order takes items");
            order.Expect(family == Board ||
                             order.Entries("NeedItemStr").size() + order.Entries("NeedItemClassStr").size() == 1,
                         "NeedItemClassStr", "the truck asks for one thing");
            order.Expect(order.Int("RewardCoins") >= leastGold, "RewardCoins", "its jitter needs more");
            order.Expect(Contains({0, 2}, order.Int("VideoRewardType")), "VideoRewardType", "it is 0 or 2");
        }
    }
    // The windows have to begin at 1, 6, 11 and so on. From 11, steps of 5 lead to 6 and then
    // exactly to 1; from 10 they would lead to 5 and then 0, missing it.
    for (const Row& order : TasksOf(Board))
        order.Expect(order.Numbers("NeedLvStr").at(0) % 5 == 1, "NeedLvStr",
                     "the search steps down by 5 to the starting flowers");
    for (int level = 1; level <= kTopLevel; ++level)
        EXPECT_TRUE(std::ranges::any_of(TasksOf(Board), [&](const Row& order) { return IsOfferedAt(order, level); }))
            << level;
    const Rows market = TasksOf(Market);
    // In this order the front row has the lowest first level and the back row the highest, which
    // is why those two are checked against the level that opens the market and the top level.
    EXPECT_TRUE(std::ranges::is_sorted(market, {}, [](const Row& order) { return order.Heads("NeedLvStr").at(0); }));
    EXPECT_TRUE(IsOfferedAt(market.front(), FeatureRow(106).Int("UnlockLv")) && IsOfferedAt(market.back(), kTopLevel));

    int condition = 0;
    for (const Row& box : Table("TreasureBox")) {
        // `exchange` returns the condition of the box before and stores this one's for the next.
        // The first box is compared with 0, so its condition must be above 0, and equal neighbours
        // fail.
        box.Expect(std::exchange(condition, box.Int("Condition")) < box.Int("Condition"), "Condition",
                   "it rises from 0");
        box.Expect(box.Entries("Reward").size() + box.Has("Energy") <= 5, "Reward", "the popup shows five items");
    }
}

TEST(TaskContent, TheFirstBoardAsksOnlyForFlowersThatTheTasksBeforeItHadGrown) {
    constexpr int kMarketFlower = 13002; // The first orders leave one of it out.
    const int level = FeatureRow(105).Int("UnlockLv");
    const Rows board = TasksOf(Board);
    // The first match in table order is taken, so moving rows of the board can change which order
    // this test examines.
    const auto first = std::ranges::find_if(board, [&](const Row& order) { return IsOfferedAt(order, level); });
    ASSERT_NE(first, board.end());
    const Ints window = first->Numbers("NeedLvStr");
    ASSERT_EQ(window.at(0), 1) << "below its window there would be more flowers to draw";
    std::set<int> grown;
    for (const Row& task : TasksOf(Main)) {
        for (const Ints& need : task.Entries("NeedItemStr")) {
            // Only main tasks whose window starts below the board's level count, and of their
            // needs only those that are flowers in GeneLab.
            if (task.Numbers("NeedLvStr").at(0) < level && HasRow("GeneLab", need.at(0)))
                grown.insert(need[0]);
        }
    }
    const bool isLabOpen = FeatureRow(107).Int("UnlockLv") <= level;
    for (const Row& flower : Table("GeneLab")) {
        const int flowerLevel = RowOf("ItemConfig", flower.Id()).Int("ItmeLv");
        // A flower can be drawn up to the lower of the window's end and the player's level: with a
        // window of 1 to 5 at level 4, up to 4. One that starts locked counts only if the lab is
        // open by then.
        const bool isDrawn = flowerLevel <= std::min(window.at(1), level) && flower.Id() != kMarketFlower &&
                             (!flower.Has("DefaultLockState") || isLabOpen);
        // The rule runs one way: each flower that can be drawn must have been grown, but a grown
        // one need not be drawable.
        flower.Expect(!isDrawn || grown.contains(flower.Id()), "FlowerId",
                      "the first board would ask for a flower that nobody has grown yet");
    }
}

TEST(TaskContent, FeaturesOpenByLevelTwelveAndByLevelAlone) {
    for (const int feature : {101, 104, 105, 106, 107, 108, 109, 112, 113, 114, 115, 117, 118, 119, 120}) {
        const Row row = FeatureRow(feature);
        row.Expect(row.Int("UnlockLv") <= 12, "UnlockLv", "every feature is open by level 12");
        // These three must open above level 1, because a feature that is open from the start has
        // no moment of opening to start anything.
        row.Expect(row.Int("UnlockLv") > 1 || !Contains({105, 106, 109}, feature), "UnlockLv",
                   "only its opening starts it");
        row.Expect(row.Has("ShowType") || feature != 109, "ShowType", "only its popup starts the customers");
        row.Expect(!row.Has("UnlockTaskId"), "UnlockTaskId", "start-up might take the task");
    }
}

TEST(TaskContent, StoriesHoldNoTagsAndShowFacesThatExist) {
    for (const Row& line : Table("PlotConversation")) {
        for (const char* language : {"Chinese", "English"})
            line.Expect(line.Text(language).find('<') == std::string::npos, language, "typing cannot show tags");
    }
    // The order matters: the second number of a face, less 1, is the index here, so 3 means
    // "Angry". The range is tested before the array is read.
    const char* const kEmotions[] = {"Ordinary", "Surprised", "Angry", "Eyeclosed", "Excited", "Lovely"};
    for (const Row& line : Table("PlotDialog")) {
        for (const char* speaker : {"NPC1", "NPC2"}) {
            for (const Ints& face : line.Entries(speaker))
                line.Expect(face.at(1) >= 1 && face[1] <= 6 && RowOf("NPCData", face[0]).Has(kEmotions[face[1] - 1]),
                            speaker, "they have that face");
        }
    }
    for (const char* table : {"PlotData", "PlotSence", "PlotDialog"}) {
        for (const Row& row : Table(table)) {
            for (const std::string& column : row.Columns())
                row.Expect(!row.IsText(column) || !row.Text(column).empty(), column, "an empty list is \"null\"");
        }
    }
}

TEST(TaskContent, TheListsSavedByPositionOnlyGrowAtTheEnd) {
    // A save names these rows by their place in their list, so a new row goes after all of them.
    const auto run = [](int first, int last) {
        // Both ends are included, so 1001 to 1092 makes 92 ids.
        Ints ids(last - first + 1);
        std::iota(ids.begin(), ids.end(), first);
        return ids;
    };
    const auto ids = [](const Rows& rows) {
        Ints list;
        std::ranges::transform(rows, std::back_inserter(list), &Row::Id);
        return list;
    };
    // These ids have gaps, so they are written out instead of being made by `run`. Rows added
    // later are held in place only once their ids are appended here.
    const Ints develop{6001, 6011, 6012, 6013, 6014, 6015, 6021, 6022, 6023, 6024, 6031, 6032, 6033,
                       6034, 6035, 6041, 6042, 6043, 6044, 6051, 6052, 6053, 6054, 6061, 6062, 6063,
                       6064, 6071, 6072, 6073, 6074, 6081, 6082, 6083, 6091, 6092, 6101, 6102, 6103,
                       6111, 6112, 6113, 6121, 6122, 6123, 6131, 6132, 6133, 6141, 6142};
    const std::tuple<const char*, Ints, Ints> lists[] = {
        {"TaskConfig, main tasks", ids(TasksOf(Main)), run(1001, 1092)},
        {"TaskConfig, daily tasks", ids(TasksOf(Daily)), run(5001, 5008)},
        {"TaskConfig, develop tasks", ids(TasksOf(Develop)), develop},
        {"Recharge", ids(Table("Recharge")), run(1001, 1008)},
    };
    for (const auto& [list, now, shipped] : lists) {
        SCOPED_TRACE(list);
        // This has to stop the test, since the slice below would run past the end of a shorter
        // list. With 1001 to 1092 expected, a 1093 at the end passes, but one placed before 1092
        // fails.
        ASSERT_GE(now.size(), shipped.size());
        EXPECT_THAT(Ints(now.begin(), now.begin() + std::ssize(shipped)), ::testing::ElementsAreArray(shipped));
    }
}

TEST(TaskContent, EachGuideChainHasOneTriggerAndNoStepThatCannotEnd) {
    std::set<int> chains;
    for (const Row& step : Table("SprogGuide")) {
        step.Expect(step.Int("SceneType") == 4, "SceneType", "the guide runs in the land scene");
        // `insert` reports true only for the first row of a chain, and that must agree with
        // whether the row has a trigger. A second trigger in a chain fails, and so does a first
        // row without one.
        step.Expect(chains.insert(step.Int("GuideTypeId")).second == step.Has("TriggerType"), "TriggerType",
                    "a chain's first row, and no other, is its trigger");
        const bool isTalk = step.Int("GuideStrenthType") == 1 && !step.Has("IsDoFocus");
        step.Expect(!isTalk || Contains({5, 6, 7}, step.Int("GuideDescPos")), "GuideDescPos",
                    "only the dialog can end a talk step");
        if (step.Int("TriggerType") == 2) {
            step.Expect(RowOf("TaskConfig", step.Int("TriggerObjectId")).Int("TaskType") == Main, "TriggerObjectId",
                        "start-up takes no main task");
        }
        if (step.Id() == 10301 || step.Id() == 11201) {
            // `Where` keeps the table's order, so the front row is the chain's trigger. Its type 1
            // is compared with a level, and one above `kTopLevel` is not reached by levelling up.
            const Row trigger = Where("SprogGuide", "GuideTypeId", step.Int("GuideTypeId")).front();
            trigger.Expect(trigger.Int("TriggerType") == 1 && trigger.Int("TriggerObjectId") > kTopLevel,
                           "TriggerObjectId", "only the code starts this chain");
        }
        if (step.Text("WidgetName").find("MainTaskBtn") != std::string::npos && step.Has("NextStepId")) {
            const Row next = RowOf("SprogGuide", step.Int("NextStepId"));
            next.Expect(next.Text("WidgetName").ends_with("BtnFind") || next.Text("ViewName").empty(), "WidgetName",
                        "taking a task opens its info form");
        }
    }
}

TEST(TaskContent, TheFirstTaskGivesSeedlingsForTheFirstPlanting) {
    const Row first = TasksOf(Main).front();
    // This takes the larger of the plots that the task asks for and those open from the start.
    // With 6 asked for and 4 open, the seedlings must number at least 7.
    const int plots = std::max<int>(first.Int("UnlockLandNum"), std::ssize(Where("LandLvUp", "DefaultLockState", 0)));
    const auto isEnough = [&](const Ints& line) {
        // `at(2)` comes before `line[1]`, so a line that is too short throws instead of being read
        // past its end.
        return line[0] == Table("GeneLab").front().Id() && line.at(2) == 2 && line[1] > plots;
    };
    first.Expect(std::ranges::any_of(first.Entries("RewardItemsStr"), isEnough), "RewardItemsStr",
                 "one for every open plot, and one more");
}

} // namespace
} // namespace posy::content

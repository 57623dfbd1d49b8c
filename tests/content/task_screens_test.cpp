// Every real task can be read on the screens, and the hand can lead to every place.
#include "content/settled_game.h"
#include "framework/data/language.h"
#include "framework/ui/widget.h"
#include "runtime/render/sprite.h"
#include "runtime/render/text.h"
#include "runtime/ui/input.h"
#include "runtime/ui/scroll_view.h"
#include "shop/rules/road_npc_mgr.h"
#include "shop/screens/orders/obj_order_detail.h"
#include "tasks/rules/families/branch_task_mgr.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/screens/center/task_center_rows.h"
#include "tasks/screens/guide/task_guide_mgr.h"
#include "tasks/screens/main/main_task_btn_template.h"
#include "tasks/screens/main/obj_main_task_need_condition.h"
#include "tasks/screens/main/obj_main_task_rewards.h"

namespace posy::content {
namespace {

// Walks the whole tree below `top` without asking whether an object is active, so hidden texts are
// held to the same rule. A "{0}" left in a text means that its format was never filled in.
void ExpectTextsToFit(const Object& top) {
    if (const Text* text = top.TryGet<Text>()) {
        EXPECT_FALSE(text->Overflows()) << top.Path() << ": " << text->Get();
        EXPECT_THAT(text->Get(), ::testing::Not(::testing::HasSubstr("{0}"))) << top.Path();
    }
    for (const Object* child : top.Children())
        ExpectTextsToFit(*child);
}

class TaskScreens : public SettledGame {
protected:
    // Builds new tasks from the table's rows instead of taking the running game's, so every row of
    // the family is covered, whatever the player has reached.
    static std::vector<TaskPtr> TasksOf(TaskTypeEnum family) {
        std::vector<TaskPtr> tasks;
        for (const TaskItemData* row : TaskConfigMgr::Inst().GetTaskItemDatasByTaskType(family))
            tasks.push_back(TaskItemClass::CreateNewTaskClass(*row, 1, 1));
        return tasks;
    }

    // One card and one popup are filled again for task after task, so each filling also has to
    // replace whatever the task before it left behind.
    static void ExpectMainTasksToFit() {
        auto& card = TakePooled<MainTaskBtnTemplate>(Locate("CanvasUI"));
        auto& needs = Locate("ObjMainTaskNeedCondition").Get<ObjMainTaskNeedCondition>();
        for (const TaskPtr& task : TasksOf(TaskTypeEnum::MainTask)) {
            card.InitWithTaskItemClass(task);
            card.RefreshDataShow();
            ExpectTextsToFit(card.Obj());
            needs.InitWithTaskItemClass(*task);
            ExpectTextsToFit(needs.Obj());
            for (const NeedEntry& entry : GetTaskNeeds(*task).entries)
                EXPECT_TRUE(Sprites::Inst().Find(entry.icon)) << task->GetTaskId();
        }
    }

    static void ExpectRowsToFit(TaskTypeEnum family, TaskCenterRow& row) {
        for (const TaskPtr& task : TasksOf(family)) {
            row.InitWithTaskClassItem(*task, {});
            ExpectTextsToFit(row.Obj());
        }
    }
};

TEST_F(TaskScreens, EveryTaskFitsItsCardAndRowInBothLanguages) {
    for (const UseLanguageTypes language : {UseLanguageTypes::En, UseLanguageTypes::Zh}) {
        // The language is set before anything is filled, so the texts measured below are made in
        // that language.
        LanguageMgr::Inst().SetCurLanguageType(language);
        ExpectMainTasksToFit();
        ExpectRowsToFit(TaskTypeEnum::DailyTask, TakePooled<DailyTaskItemTemplate>(Locate("CanvasUI")));
        ExpectRowsToFit(TaskTypeEnum::DevelopTask, TakePooled<DevelopTaskItemTemplate>(Locate("CanvasUI")));
    }
}

TEST_F(TaskScreens, TheHandPointsWhereATapReachesThePlaceAndThenLeaves) {
    RoadNpcMgr::Inst().UnlockRoadNpc();
    for (const Row& row : Table("TaskGuide")) {
        SCOPED_TRACE(row.Id());
        // The table's ids are used directly as `GuidePlace` values, so the two must stay in step.
        const auto place = static_cast<GuidePlace>(row.Id());
        // A customer has to come first.
        for (int waits = 0; !TaskGuideMgr::Inst().ShowGuideTo(place); ++waits) {
            // Each refused try waits 5 and asks again. After 60 waits, 300 in all, the test stops
            // instead of looping for ever.
            ASSERT_LT(waits, 60);
            driver.session.device.Wait(5);
        }
        // The hand is looked at 2 after it appears and again 3 later. It must still be there at 2
        // and be gone at 5.
        driver.session.device.Wait(2);
        const Object& hand = *Locate("RawImgArrow").Parent();
        EXPECT_TRUE(hand.IsActiveInTree());
        // Only the first hit is asked for its handler, so another object that comes first at this
        // point fails the test even if the right button lies among the later hits.
        const std::vector<Object*> hits = Input::Inst().Raycast(hand.WorldPosition());
        const Object* tapped = hits.empty() ? nullptr : Input::HandlerOf(hits.front());
        ASSERT_TRUE(tapped);
        // The place of a road customer is checked against a fixed button name, the others against
        // their table row. Of a path such as "A/B/BtnX" only "BtnX" is compared.
        const std::string path = place == GuidePlace::RoadCustomer ? "BtnOrder" : row.Text("WidgetName");
        EXPECT_EQ(tapped->Name(), Split(path, '/').back());
        driver.session.device.Wait(3);
        EXPECT_FALSE(hand.IsActiveInTree());
    }
}

// The i-th row of either list stands at (455, -140 - 240 i) from the top left of the content, which is 240 for each
// row and 40 more high.
TEST_F(TaskScreens, TheTaskCentreStandsEachRowInItsPlace) {
    Play({"form TaskCenterForm 1_0", "wait 0.6"});
    for (const std::string tab : {"ObjDailyTaskContent", "ObjDevelopTaskContent"}) {
        // The daily list is read as the form opens; the other one has to be opened by its tab
        // first.
        if (tab == "ObjDevelopTaskContent")
            Play({"tap BtnDevelopTask", "wait 0.2"});
        const Object& content = Locate(tab + "/ScrollTaskItems/Viewport/Content");
        // The smallest x and the largest y make the top left corner, since y grows upwards. That
        // is why the rows' offsets below are negative.
        const Vec2 topLeft{content.LocalRect().min.x, content.LocalRect().max.y};
        int rows = 0;
        for (const Object* row : content.Children()) {
            // Inactive rows take up no place, so `rows` counts the visible ones only. With two of
            // them, the offsets are -140 and -380 and the content is 520 high.
            if (!row->IsActiveInTree())
                continue;
            const Vec2 place = row->Position() - topLeft;
            EXPECT_EQ(place.x, 455) << tab << ", row " << rows;
            EXPECT_EQ(place.y, static_cast<float>(-140 - 240 * rows)) << tab << ", row " << rows;
            ++rows;
        }
        EXPECT_GE(rows, 2) << tab;
        EXPECT_EQ(content.Size().y, static_cast<float>(240 * rows + 40)) << tab;
    }
}

// The row names no items, so there is no need to divide by. The percentage must still come out as
// a plain 0.
TEST_F(TaskScreens, AnItemTaskWithNoItemsShowsNoProgress) {
    TaskItemData row;
    row.ID = 6999;
    row.TaskType = TaskTypeEnum::DevelopTask;
    row.TaskDoType = TaskDoTypeEnum::Item;
    const TaskPtr task = TaskItemClass::CreateNewTaskClass(row, 1, 1);

    auto& milestone = TakePooled<DevelopTaskItemTemplate>(Locate("CanvasUI"));
    milestone.InitWithTaskClassItem(*task, {});
    EXPECT_EQ(milestone.Obj().Child<Text>("ImgGet/TextTaskNeedPro").Get(), "0%");
}

TEST_F(TaskScreens, ACountBeyondItsNeedShowsInFullExceptOnTheFavour) {
    constexpr int kTulip = 13001, kFirstBunch = 1002;
    const TaskPtr task =
        TaskItemClass::CreateNewTaskClass(*TaskConfigMgr::Inst().GetTaskItemDataByTaskItemId(kFirstBunch), 1, 1);
    const int need = task->pTNCItem.GetNeedItemNums().front(), held = task->pTNCItem.GetHaveItemNums().front();
    // Without a surplus the full and the capped text would be the same, and the cases below could
    // not tell them apart.
    ASSERT_GT(held, need) << "the settled garden is full of tulips";
    // The second format uses its one argument twice. Holding 8 of a needed 5 gives "8/5" in full
    // and "5/5" capped.
    const std::string full = fmt::format("{}/{}", held, need), capped = fmt::format("{0}/{0}", need);

    auto& needs = Locate("ObjMainTaskNeedCondition").Get<ObjMainTaskNeedCondition>();
    needs.InitWithTaskItemClass(*task);
    auto& daily = TakePooled<DailyTaskItemTemplate>(Locate("CanvasUI"));
    daily.InitWithTaskClassItem(*task, {});
    auto& demand = Locate("FlowerDemand1").Get<OrderFlowerDemand>();
    demand.SetFlowerIdAndDemandCount(kTulip, need, held);

    // The texts are read while this array is built, so every screen has to be filled before it.
    const struct {
        const char* screen;
        std::string shown, expected;
    } cases[] = {
        {"the task's popup",
         needs.Obj().Child<ScrollView>("ScrollNeedItems").Content().ChildAt(0).Child<Text>("TextItemNum").Get(), full},
        {"a daily row", daily.Obj().Child<Text>("TextTaskNeedNum").Get(), full},
        {"an order's note", Locate("FlowerDemand1/TextDemandCount").Get<Text>().Get(),
         fmt::format("<color=#5C8742>{}</color>/{}", held, need)},
        {"the favour's line", BranchTaskMgr::GetBranchComditionShowStr(*task), capped},
    };
    for (const auto& [screen, shown, expected] : cases)
        EXPECT_EQ(shown, expected) << screen;
}

TEST_F(TaskScreens, TheBubbleSpacesItsNeedsAndRewardsByHowManyThereAre) {
    const std::vector<int> flowers = {13001, 13002, 13003, 13004}, props = {10200, 10201, 10202, 10203};
    // Up to two needs are centred on 380 in a content 760 wide: 230 and 530 lie 150 to either
    // side. From three on they start at 200 and stand 280 apart, and the width is 80 + 280 n, so
    // 920 for three. Gems count as one reward beside the props. The last case has five rewards,
    // yet only four positions are expected.
    const struct {
        std::size_t needs;
        int gems;
        std::size_t props;
        std::vector<float> needX;
        float contentWidth;
        std::vector<float> rewardX;
    } cases[] = {
        {1, 30, 0, {380}, 760, {10}},
        {2, 0, 2, {230, 530}, 760, {-120, 150}},
        {3, 30, 2, {200, 480, 760}, 920, {-200, 10, 230}},
        {4, 30, 3, {200, 480, 760, 1040}, 1200, {-240, -80, 110, 290}},
        {0, 30, 4, {}, 760, {-240, -80, 110, 290}},
    };
    auto& needs = Locate("ObjMainTaskNeedCondition").Get<ObjMainTaskNeedCondition>();
    const auto& view = needs.Obj().Child<ScrollView>("ScrollNeedItems");
    auto& rewards = Locate("ObjMainTaskRewards").Get<ObjMainTaskRewards>();
    EXPECT_EQ(view.Viewport().Size().x / 2, 380) << "a lone need stands in the middle";
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.needs << " needs, " << test.rewardX.size() << " rewards");
        TaskItemData row;
        row.ID = 6998;
        row.TaskType = TaskTypeEnum::MainTask;
        row.TaskDoType = TaskDoTypeEnum::Item;
        // This copies the first `test.needs` ids, so a case can ask for no more needs than
        // `flowers` has entries. The lists of ids and numbers must be equally long.
        row.NeedItemIds.assign(flowers.begin(), flowers.begin() + static_cast<std::ptrdiff_t>(test.needs));
        row.NeedItemNums.assign(test.needs, 1);
        row.RewardGems = test.gems;
        row.RewardItemIds.assign(props.begin(), props.begin() + static_cast<std::ptrdiff_t>(test.props));
        row.RewardItemNums.assign(test.props, 1);
        row.RewardItemTypes.assign(test.props, TaskItemReward::kItem);
        const TaskPtr task = TaskItemClass::CreateNewTaskClass(row, 1, 1);

        needs.InitWithTaskItemClass(*task);
        std::vector<float> needX;
        // No cell is skipped here, so the content must hold exactly the current needs. The last
        // case, with none after four, shows that old cells are removed. Among the rewards, unused
        // cells may stay if they are inactive.
        for (const Object* cell : view.Content().Children())
            needX.push_back(cell->Position().x);
        EXPECT_EQ(needX, test.needX);
        EXPECT_EQ(view.Content().Size().x, test.contentWidth);
        // Scrolling is on only from three needs, where the content, at 920, becomes wider than the
        // viewport's 760.
        EXPECT_EQ(view.IsEnabled(), test.needs > 2);

        rewards.InitWithTaskItemClass(*task);
        std::vector<float> rewardX;
        for (const Object* cell : rewards.Obj().Children()) {
            if (cell->IsActive())
                rewardX.push_back(cell->Position().x);
        }
        EXPECT_EQ(rewardX, test.rewardX);
    }
}

TEST(TaskNeeds, CountsAreRedWhileShortAndPercentsSurviveOddNeeds) {
    EXPECT_EQ(GetProgressCount({4, 5}), "<color=#F32E22>4</color>/5");
    EXPECT_EQ(GetProgressCount({5, 5}), "5/5");
    EXPECT_EQ(GetProgressCount({7, 5}), "7/5");
    EXPECT_EQ(GetProgressPercent({3, 0}), 0);
    EXPECT_EQ(GetProgressPercent({15, 10}), 150);
    // 1,000,000,000 times 100 does not fit in a 32-bit int, so the percentage has to be worked out
    // in a wider type.
    EXPECT_EQ(GetProgressPercent({1'000'000'000, 2'000'000'000}), 50);
}

} // namespace
} // namespace posy::content

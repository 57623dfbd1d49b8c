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

namespace posy::content {
namespace {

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
    static std::vector<TaskPtr> TasksOf(TaskTypeEnum family) {
        std::vector<TaskPtr> tasks;
        for (const TaskItemData* row : TaskConfigMgr::Inst().GetTaskItemDatasByTaskType(family))
            tasks.push_back(TaskItemClass::CreateNewTaskClass(*row, 1, 1));
        return tasks;
    }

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
        const auto place = static_cast<GuidePlace>(row.Id());
        // A customer has to come first.
        for (int waits = 0; !TaskGuideMgr::Inst().ShowGuideTo(place); ++waits) {
            ASSERT_LT(waits, 60);
            driver.session.device.Wait(5);
        }
        driver.session.device.Wait(2);
        const Object& hand = *Locate("RawImgArrow").Parent();
        EXPECT_TRUE(hand.IsActiveInTree());
        const std::vector<Object*> hits = Input::Inst().Raycast(hand.WorldPosition());
        const Object* tapped = hits.empty() ? nullptr : Input::HandlerOf(hits.front());
        ASSERT_TRUE(tapped);
        const std::string path = place == GuidePlace::RoadCustomer ? "BtnOrder" : row.Text("WidgetName");
        EXPECT_EQ(tapped->Name(), Split(path, '/').back());
        driver.session.device.Wait(3);
        EXPECT_FALSE(hand.IsActiveInTree());
    }
}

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
    ASSERT_GT(held, need) << "the settled garden is full of tulips";
    const std::string full = fmt::format("{}/{}", held, need), capped = fmt::format("{0}/{0}", need);

    auto& needs = Locate("ObjMainTaskNeedCondition").Get<ObjMainTaskNeedCondition>();
    needs.InitWithTaskItemClass(*task);
    auto& daily = TakePooled<DailyTaskItemTemplate>(Locate("CanvasUI"));
    daily.InitWithTaskClassItem(*task, {});
    auto& demand = Locate("FlowerDemand1").Get<OrderFlowerDemand>();
    demand.SetFlowerIdAndDemandCount(kTulip, need, held);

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

TEST(TaskNeeds, CountsAreRedWhileShortAndPercentsSurviveOddNeeds) {
    EXPECT_EQ(GetProgressCount({4, 5}), "<color=#F32E22>4</color>/5");
    EXPECT_EQ(GetProgressCount({5, 5}), "5/5");
    EXPECT_EQ(GetProgressCount({7, 5}), "7/5");
    EXPECT_EQ(GetProgressPercent({3, 0}), 0);
    EXPECT_EQ(GetProgressPercent({15, 10}), 150);
    EXPECT_EQ(GetProgressPercent({1'000'000'000, 2'000'000'000}), 50);
}

} // namespace
} // namespace posy::content

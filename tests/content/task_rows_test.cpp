#include "content/settled_game.h"
#include "tasks/rules/task_item_class.h"

namespace posy::content {
namespace {

using TaskRows = SettledGame;

// A task that cannot be restored would lose its progress at every start.
TEST_F(TaskRows, EveryRealRowAsksForSomethingAndSurvivesASave) {
    ASSERT_FALSE(TaskConfigMgr::Inst().GetTaskItemDataList().empty());
    for (const TaskItemData& row : TaskConfigMgr::Inst().GetTaskItemDataList()) {
        const std::string saved = TaskItemClass::CreateNewTaskClass(row, 1, 1)->GetDataSaveStr();
        SCOPED_TRACE(saved);
        EXPECT_EQ(TaskItemClass::InitWithSaveStr(saved)->GetDataSaveStr(), saved);
        const bool drawsItems = row.NeedItemClassType > 0; // Those depend on what the player has unlocked.
        EXPECT_TRUE(drawsItems || Split(saved, ';')[1].find('-') != std::string_view::npos);
    }
}

TEST_F(TaskRows, TheFamiliesShareOutEveryId) {
    const TaskConfigMgr& table = TaskConfigMgr::Inst();
    std::vector<int> ids;
    for (int family = 1; family <= 9; ++family)
        std::ranges::copy(table.GetTypeTaskItemIdsByTaskType(static_cast<TaskTypeEnum>(family)),
                          std::back_inserter(ids));
    EXPECT_THAT(ids, ::testing::UnorderedElementsAreArray(table.GetAllTaskItemIds()));
}

} // namespace
} // namespace posy::content

#include "runtime/core/resources.h"
#include "tasks/task_test.h"

namespace posy {
namespace {

using TaskContent = TaskTest;

// A task that cannot be restored would lose its progress at every start.
TEST_F(TaskContent, EveryRealRowAsksForSomethingAndSurvivesASave) {
    device.assets = InstalledAssets();
    SaveLevel(30);
    Launch();
    ASSERT_FALSE(TaskConfigMgr::Inst().GetTaskItemDataList().empty());
    for (const TaskItemData& row : TaskConfigMgr::Inst().GetTaskItemDataList()) {
        const std::string saved = Build(row.ID)->GetDataSaveStr();
        SCOPED_TRACE(saved);
        EXPECT_EQ(TaskItemClass::InitWithSaveStr(saved)->GetDataSaveStr(), saved);
        const bool drawsItems = row.NeedItemClassType > 0; // Those depend on what the player has unlocked.
        EXPECT_TRUE(drawsItems || Split(saved, ';')[1].find('-') != std::string_view::npos);
    }
}

} // namespace
} // namespace posy

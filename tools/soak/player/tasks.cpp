/*
 * Claims rewards for main, branch, daily and milestone tasks. Each chore picks a task from its
 * manager, taps its button, and then looks for a change in the task's state or for a new task in
 * its place. The daily and milestone chores share one routine and differ only in family, tab and
 * feature name.
 */
#include "soak/player/player.h"
#include "tasks/rules/families/branch_task_mgr.h"
#include "tasks/rules/families/daily_task_mgr.h"
#include "tasks/rules/families/develop_task_mgr.h"
#include "tasks/rules/families/main_task_mgr.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/rules/task_mgr.h"

namespace posy {
namespace {

TaskState StateOf(const TaskPtr& task) {
    return TaskMgr::Inst().GetTaskItemState(task->GetTaskId());
}

TaskPtr FirstClaimable(const std::vector<TaskPtr>& tasks) {
    const auto found = std::ranges::find_if(tasks, [](const TaskPtr& task) {
        // A task whose condition is met stays claimable only while it is still `Taken`. Once
        // submitted it is passed over.
        return task->IsTaskMeetNeedCondition() && StateOf(task) == TaskState::Taken;
    });
    return found == tasks.end() ? nullptr : *found;
}

bool ClaimInTaskCenter(Player& player, const TaskCenterFamily& family, std::string_view tab, const char* feature) {
    const TaskPtr task = FirstClaimable(family.GetTaskItemClassList());
    if (!task)
        return false;
    Hands& hands = player.hands;
    hands.Open("BtnTaskCenter", "TaskCenterForm");
    // The tab is tapped only if its button shows. For "DailyTask" that is "BtnDailyTask", and the
    // same word begins the names of the items.
    if (const std::string button = fmt::format("Btn{}", tab); hands.Find(button))
        hands.Tap(button);
    hands.Tap(fmt::format("{}Item{}/BtnGet", tab, task->GetTaskId()));
    player.Did(feature, StateOf(task) == TaskState::Submitted);
    return true;
}

} // namespace

bool TendMainTasks(Player& player) {
    const MainTaskMgr& tasks = MainTaskMgr::Inst();
    TaskPtr task = FirstClaimable(tasks.GetTakeMainTaskList());
    // Finished tasks come first, and a new one is taken only if none can be claimed.
    if (!task && !tasks.GetCanTakeMainTaskList().empty())
        task = tasks.GetCanTakeMainTaskList().front();
    if (!task)
        return false;
    const TaskState before = StateOf(task);
    player.hands.Tap(fmt::format("MainTaskBtn{}/BtnMainTask", task->GetTaskId()));
    // The same button takes and claims, so any change of state counts as success.
    player.Did("main task", StateOf(task) != before);
    player.hands.Wait(2); // To read it.
    return true;
}

bool ClaimFavour(Player& player) {
    const TaskPtr task = BranchTaskMgr::Inst().GetTaskItemClass();
    if (!task || !task->IsTaskMeetNeedCondition())
        return false;
    constexpr int kChoices = 3;
    player.hands.Open("MenBtnBranchTask", "BranchRewardSelForm");
    // Goes round the choices by the number of favours claimed: 0 gives item 1, and 4 gives 4 % 3 +
    // 1 = 2.
    player.hands.Tap(fmt::format("RawImgRewadItem_{}/BtnRewardItem", player.TimesDone("favour") % kChoices + 1));
    // `Did` follows the wait, so the choice moves on only once the next favour has replaced this
    // one.
    player.hands.WaitUntil([&] { return BranchTaskMgr::Inst().GetTaskItemClass() != task; }, "the next favour");
    player.Did("favour");
    return true;
}

bool ClaimDailyTask(Player& player) {
    return ClaimInTaskCenter(player, DailyTaskMgr::Inst(), "DailyTask", "daily task");
}

bool ClaimMilestone(Player& player) {
    return ClaimInTaskCenter(player, DevelopTaskMgr::Inst(), "DevelopTask", "milestone");
}

} // namespace posy

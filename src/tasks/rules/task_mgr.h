#pragma once

#include "runtime/core/context.h"
#include "tasks/rules/task_type.h"

#include <vector>

namespace posy {

enum class SystemTypeEnum;
struct TaskItemData;

/// The hub of the tasks. It keeps the state of every task id, hands what the player does to the tasks that are
/// taken, and prompts the families, which decide what tasks there are.
class TaskMgr : public Singleton<TaskMgr> {
public:
    /// Starts every family. A new task measures items, flowers and orders, so their managers must have loaded.
    void InitData();

    /// The feature that a family's gold is said to come from.
    static SystemTypeEnum GetSystemTypeByTaskType(TaskTypeEnum taskType);

    TaskState GetTaskItemState(int taskId) const;
    /// Tells nobody.
    void ResetTaskItemState(int taskId, TaskState newState);
    /// Marks a task that was never taken as taken, and tells the feature gate and the newbie guide.
    void OnTaskItemTakeCall(int taskId);
    /// Marks a task as submitted and, the first time, tells the main tasks, the feature gate and the newbie guide.
    void OnTaskItemBeSubmitChangeTaskTake(int taskId);
    /// The last steps of every submission: marks the task, then lets the other tasks count it.
    void ReportSubmitted(const TaskItemClass& task);

    /// Whether the player has the row's lowest level, has played its plot and has submitted the tasks before it.
    bool IsRowReached(const TaskItemData& row) const;
    /// As `IsRowReached`, and the player has not passed the row's highest level.
    bool IsRowInReach(const TaskItemData& row) const;

    void SetTaskItemClass(int taskSaveId, TaskPtr task);
    TaskPtr GetTaskItemClass(int taskSaveId) const;

    // What the player did. Every registered task hears of it, and each that changed tells its family.

    void OnItemHaveNumChangeTaskNeed(int itemId, int itemHaveNum);
    void OnPlantFlowerChangeTaskNeed(int flowerCultivateId);
    void OnCultivateFlowerChangeTaskNeed(int flowerId);
    void OnVaseGoodMakeChangeTaskNeed(int vaseGoodId, int makeNum);
    /// An order counts once, however many goods it holds.
    void OnSubmitVaseGoodOrderChangeTaskNeed(int vaseGoodId);
    void OnPetExploreOverChangeTaskNeed(int exploreType);
    void OnLandUnlockChangeTaskNeed();
    void OnFlowerUnlockChangeTaskNeed(int flowerId);
    void OnFlowerLvUpChangeTaskNeed(int flowerId, int newLv, int oldLv);
    void OnTaskSubmitChangeTaskNeed(TaskTypeEnum taskType);
    void OnPlayerProfitsChangeTaskNeed(int addGoldNum, SystemTypeEnum systemType);
    void OnPlotDoneChangeTaskNeed(int plotId);
    void OnWatchVideoChangeTaskNeed(int taskSaveKey);

    // Prompts for the families to look for new tasks.

    void OnPlayerLvUpChangeTaskTake();
    void OnPlotDoneChangeTaskTake();
    void OnSystemOpenChangeTaskTake(SystemTypeEnum type);

    void OnTaskItemTimerUpdateCall(TaskTypeEnum taskType, int lastTime);
    void OnTaskItemTimerEndCall(TaskTypeEnum taskType, int taskSaveId);

private:
    struct Registration {
        int saveKey;
        TaskPtr task;
    };

    /// Gives an event to the one condition that it concerns, in every registered task.
    template <class Condition, class... Args>
    void Deliver(Condition TaskItemClass::*condition, bool (Condition::*handler)(Args...), Args... args);

    /// In the order in which the keys first came. An emptied key keeps its place.
    std::vector<Registration> m_pAllTaskItemDic;
};

} // namespace posy

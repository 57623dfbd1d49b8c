#pragma once

#include "tasks/rules/conditions/counting_conditions.h"
#include "tasks/rules/conditions/flower_conditions.h"
#include "tasks/rules/conditions/item_condition.h"
#include "tasks/rules/conditions/state_conditions.h"
#include "tasks/rules/task_config.h"
#include "tasks/rules/task_rewards.h"

namespace posy {

struct RewardItemStruct;

/// A live task: a row in one slot of its family, with the player's progress and the rewards drawn for it.
/// Families make, save and load theirs through `TaskSlot`.
class TaskItemClass {
public:
    /// Has every part disabled, until `CreateNewTaskClass` or `InitWithSaveStr`.
    TaskItemClass(const TaskItemData& row, int taskIndex, int taskSaveKey);

    /// Draws the task's needs and rewards, and measures what the player has already.
    static TaskPtr CreateNewTaskClass(const TaskItemData& row, int taskIndex, int taskSaveKey);
    /// Restores a task exactly as it was saved. Throws `BadSavedEntry`.
    static TaskPtr InitWithSaveStr(std::string_view saveStr);
    /// "<id>_<save key>_<index>_<character>;<conditions>;<rewards>"
    std::string GetDataSaveStr() const;

    const TaskItemData& GetTaskItemData() const { return m_pTaskItemData; }
    int GetTaskId() const { return m_pTaskItemData.ID; }
    int GetTaskItemSaveKey() const { return m_nTaskSaveKey; }
    int GetTaskTakeIndex() const { return m_nTaskTakeIndex; }

    bool IsTaskMeetNeedCondition() const;
    /// The count of the work that the task is shown as: for items, that of the first. Nothing for a story plot or
    /// for unlocking and raising flowers.
    std::optional<TaskProgress> GetProgress() const;
    /// Restarts the conditions in order, and stops at the first that changes. Returns whether one did.
    bool RefreshDataOnTake();
    /// Brings the conditions on items and states up to date, and keeps what was counted.
    void RereadState();

    /// Takes the items and pays the rewards. Whether the needs are met is the caller's business.
    void OnDoTaskSubmit() const;
    /// What the task pays, for display. The group rewards are not listed.
    std::vector<RewardItemStruct> GetTaskRewardItemStructList() const;

    /// The character who places a flower order; 0 for any other task.
    int pTaskNpcId = 0;

    TNCCultivate pTNCCultivate;
    TNCExplore pTNCExplore;
    TNCFlowerLvUp pTNCFlowerLvUp;
    TNCItem pTNCItem;
    TNCPlant pTNCPlant;
    TNCPlot pTNCPlot;
    TNCProfits pTNCProfits;
    TNCTaskComp pTNCTaskComp;
    TNCUnlockFlower pTNCUnlockFlower;
    TNCUnlockLand pTNCUnlockLand;
    TNCVaseGoodMake pTNCVaseGoodMake;
    TNCVaseGoodOrder pTNCVaseGoodOrder;
    TNCVideo pTNCVideo;

    TaskBaseReward pTaskBaseReward;
    TaskItemReward pTaskItemReward;
    TaskVideoReward pTaskVideoReward;
    TaskGroupReward pTaskGroupReward1;
    TaskGroupReward pTaskGroupReward2;

private:
    const TaskItemData& m_pTaskItemData;
    int m_nTaskTakeIndex;
    int m_nTaskSaveKey;
};

} // namespace posy

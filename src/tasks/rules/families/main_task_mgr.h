#pragma once

#include "runtime/core/context.h"
#include "tasks/rules/task_slot.h"

#include <vector>

namespace posy {

enum class SystemTypeEnum;

/// The HUD's list of main tasks.
class IDMainTaskShow {
public:
    virtual ~IDMainTaskShow() = default;
    /// Tasks came or went.
    virtual void OnTaskListChangeCall() = 0;
    /// This task changed the order. Returns the seconds that its button takes to move.
    virtual float OnTaskItemSequenceChangeCall(int taskIndex) = 0;
    virtual void OnTaskNeedConditionChangeCall(int taskIndex) = 0;
};

/// The story line. Each row is offered once it is reached, taken by the player, and submitted once.
class MainTaskMgr : public Singleton<MainTaskMgr> {
public:
    void InitData();

    void OnPlayerLvUpChangeTaskTake() { ReJudgeCanTakeMainTaskList(); }
    void OnPlotDoneChangeTaskTake() { ReJudgeCanTakeMainTaskList(); }
    void OnSystemOpenChangeTaskTake(SystemTypeEnum type);
    /// A task of any family was submitted.
    void OnTaskItemBeSubmitChangeTaskTake(int taskId);
    void OnMainTaskNeedConditionChangeCall(int taskIndex);

    /// Takes a task that is on offer. Returns the seconds that its button takes to move.
    float OnMainTaskDoTake(TaskPtr task);
    /// Pays a taken task.
    void OnMainTaskBeSubmit(TaskPtr task);

    /// Those whose needs are met come first; then by level, then by id.
    const std::vector<TaskPtr>& GetTakeMainTaskList() const { return m_pTakeMainTaskList; }
    /// By level, then by id.
    const std::vector<TaskPtr>& GetCanTakeMainTaskList() const { return m_pCanTakeMainTaskList; }
    /// The task with this index that is taken or on offer, or null.
    TaskPtr GetMainTaskByTaskIndex(int taskIndex) const;
    bool IsHaveTaskByTaskIndex(int taskIndex) const { return GetMainTaskByTaskIndex(taskIndex) != nullptr; }

    void SetMainTaskShow(Ref<IDMainTaskShow> show) { m_pMainTaskShow = show; }

private:
    void LoadUntaken(const SlottedRow& entry);
    void LoadTaken(const SlottedRow& entry);
    bool IsTaskMeetTakeCondition(const TaskItemData& row) const;
    /// Offers the rows that have been reached since. Returns whether there were any.
    bool ReJudgeCanTakeMainTaskList();
    /// Returns whether the order of the taken tasks changed.
    bool SortLists();
    void OnListChange();

    bool m_bIsSystemOpen = false;
    std::vector<TaskPtr> m_pTakeMainTaskList;
    std::vector<TaskPtr> m_pCanTakeMainTaskList;
    std::vector<SlottedRow> m_pCanNotTakeRows;
    /// The submission under way has refreshed the HUD already.
    bool m_bSubmitChangedList = false;
    Ref<IDMainTaskShow> m_pMainTaskShow;
};

} // namespace posy

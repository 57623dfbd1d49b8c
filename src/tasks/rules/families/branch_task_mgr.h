#pragma once

#include "framework/data/day_stamp.h"
#include "runtime/core/context.h"
#include "runtime/core/signal.h"
#include "tasks/rules/task_item_timer.h"
#include "tasks/rules/task_slot.h"

namespace posy {

enum class SystemTypeEnum;

/// One side task at a time, drawn at random, for a reward of the player's choice. Every twentieth of a day is
/// followed by a cool-down, and from then on some are video tasks.
class BranchTaskMgr : public Singleton<BranchTaskMgr> {
public:
    /// The choices of `OnBranchTaskDoSubmit`.
    static constexpr int kBaseReward = 1, kGroupReward1 = 2, kGroupReward2 = 3;

    void InitData();
    void ResetSaveDataOnNewDay();

    void OnPlayerLvUpChangeTaskTake() { RejudgeBranchTaskTake(); }
    void OnPlotDoneChangeTaskTake() { RejudgeBranchTaskTake(); }
    void OnSystemOpenChangeTaskTake(SystemTypeEnum type);
    void OnBranchTaskNeedConditionChange();
    void OnTaskItemTimerUpdateCall(int lastTime);
    void OnTaskItemTimerEndCall() { TakeIfIdle(); }

    /// Pays the chosen reward of a task whose needs are met, takes no items, and draws the next task.
    void OnBranchTaskDoSubmit(int selTag);

    /// Null during the cool-down, and when there is nothing to draw.
    const TaskPtr& GetTaskItemClass() const { return m_pTaskItemClass; }
    static int GetBranchTaskSaveId() { return kSlot.GetSaveKey(); }
    void SetBranchTaskTimer(TaskItemTimer& timer) { m_pBranchTaskTimer = timer; }
    TaskItemTimer* GetBranchTaskTimer() const { return m_pBranchTaskTimer.Get(); }
    bool IsCoolingDown() const { return m_pBranchTaskTimer && m_pBranchTaskTimer->IsRunning(); }

    // What the HUD's button shows of a task; "" where it has nothing of the kind.

    /// The name of a sprite.
    static std::string GetBranchTaskIcon(const TaskItemClass& task);
    static std::string GetBranchConditionStrItemName(const TaskItemClass& task);
    /// "2/5"
    static std::string GetBranchComditionShowStr(const TaskItemClass& task);

    Signal<> taskChanged;
    Signal<> conditionChanged;
    /// With the whole seconds left.
    Signal<int> coolDownTicked;

private:
    static constexpr TaskSlot kSlot{TaskTypeEnum::BranchTask};

    void LoadDayCount();
    void SaveDayCount() const;
    void RejudgeCanTakeBranckTaskIds();
    void RejudgeBranchTaskTake();
    void TakeIfIdle();
    const TaskItemData* DrawRow() const;
    /// Fills the slot with a task of `row`, or empties it.
    void Take(const TaskItemData* row);

    bool m_bIsSystemOpen = false;
    TaskPtr m_pTaskItemClass;
    std::vector<const TaskItemData*> m_pCanTakeRows;
    const TaskItemData* m_pVideoRow = nullptr;
    Ref<TaskItemTimer> m_pBranchTaskTimer;
    int m_nHaveDoTaskCount = 0;
    DayStamp m_pLastOpenTime;
};

} // namespace posy

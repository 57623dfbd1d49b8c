#pragma once

#include "runtime/core/context.h"
#include "runtime/core/signal.h"
#include "tasks/rules/task_slot.h"

namespace posy {

/// The task that the next plot of land may ask for beside its level and price. It waits, counting nothing, until
/// the player has the level, and is submitted when the plot is unlocked.
class LandUnlockTaskMgr : public Singleton<LandUnlockTaskMgr> {
public:
    void InitData();

    /// Null when the next plot asks for none.
    const TaskPtr& GetTaskItem() const { return m_pCurTaskItemClass; }

    /// The next plot is being unlocked.
    void OnTaskDoSubmit();
    /// Another plot has become the next one.
    void OnLandUnlockChangeTaskData();
    void OnPlayerLvUpCall();
    void OnLandUnlockTaskNeedConditionChange();
    void OnPlayerGoldChangeCall() { RefreshNextLand(); }
    void OnPlayerLvChangeCall() { RefreshNextLand(); }

    /// Whether the next plot, whose id this passes, can be unlocked may have changed.
    Signal<int> unlockConditionChanged;

private:
    static constexpr TaskSlot kSlot{TaskTypeEnum::LandUnlockTask};

    void CreateTask(const TaskItemData& row);
    /// Registers the task or lets it wait, and saves which.
    void SetActive(bool active);
    void RefreshNextLand() const;

    TaskPtr m_pCurTaskItemClass;
    bool m_bIsActive = false;
};

} // namespace posy

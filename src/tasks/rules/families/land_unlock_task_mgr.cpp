/*
 * Looks after the one task that can be tied to the next plot of land. The task is created as soon
 * as that plot comes next, but is registered for events only once the player's level allows.
 * Unlocking the plot submits it, and the change to another plot creates the successor. Whether it
 * is active is saved apart from the task itself, so that start-up can tell a task that waited from
 * one already counting.
 */
#include "tasks/rules/families/land_unlock_task_mgr.h"

#include "economy/rules/player_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "land/rules/land_item_mgr.h"
#include "land/rules/land_lv_up_config_mgr.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/rules/task_mgr.h"

#include <utility>

namespace posy {
namespace {

/// Null once every plot is unlocked.
const LandLvUpData* GetNextLand() {
    return LandLvUpConfigMgr::Inst().GetLandLvUpDataInListById(LandItemMgr::Inst().GetNextUnlockLandItemId());
}

const TaskItemData* GetNextLandTaskRow() {
    const LandLvUpData* land = GetNextLand();
    // Null both when no land is left and when the table has no task under the plot's
    // AdditionalConditions.
    return land ? TaskConfigMgr::Inst().GetTaskItemDataByTaskItemId(land->AdditionalConditions) : nullptr;
}

bool HasNextLandLevel() {
    const LandLvUpData* land = GetNextLand();
    return land && PlayerMgr::Inst().PlayerLv() >= land->UnlockLv;
}

} // namespace

void LandUnlockTaskMgr::InitData() {
    m_bIsActive = SaveDataMgr::Inst().GetIntSaveData(SaveDataDefine::DS_UnlockLandTaskItemTakeState, 0, 0, 1) == 1;
    if (const TaskItemData* row = GetNextLandTaskRow()) {
        const auto [task, wasEmptied] = kSlot.Load(row);
        m_pCurTaskItemClass = task;
        // An emptied slot means that the task was submitted, so it is not created a second time
        // for the same plot.
        if (!task && !wasEmptied)
            CreateTask(*row);
    }

    const bool active = m_pCurTaskItemClass && HasNextLandLevel();
    // The saved flag says it was waiting while the level now suffices, so it has to catch up
    // before it is registered.
    if (active && !m_bIsActive) {
        // While it waited it heard of no change to the player's items, flowers or land.
        m_pCurTaskItemClass->RereadState();
        kSlot.Save(m_pCurTaskItemClass);
    }
    SetActive(active);
}

void LandUnlockTaskMgr::OnTaskDoSubmit() {
    // It leaves first, so that a level-up which it pays for cannot activate it again.
    const TaskPtr task = std::exchange(m_pCurTaskItemClass, nullptr);
    if (!task)
        return;
    SetActive(false);
    kSlot.Save(nullptr);
    task->OnDoTaskSubmit();
    TaskMgr::Inst().ReportSubmitted(*task);
}

void LandUnlockTaskMgr::OnLandUnlockChangeTaskData() {
    if (const TaskItemData* row = GetNextLandTaskRow()) {
        CreateTask(*row);
        SetActive(HasNextLandLevel());
    }
}

void LandUnlockTaskMgr::OnPlayerLvUpCall() {
    // This path goes by the task row's own TakeLvMin, while start-up and a change of plot go by
    // the plot's UnlockLv.
    if (!m_pCurTaskItemClass || m_bIsActive ||
        PlayerMgr::Inst().PlayerLv() < m_pCurTaskItemClass->GetTaskItemData().TakeLvMin)
        return;
    // Done before registering, so that events meet a task whose state is already fresh and saved.
    if (m_pCurTaskItemClass->RefreshDataOnTake())
        kSlot.Save(m_pCurTaskItemClass);
    SetActive(true);
    RefreshNextLand();
}

void LandUnlockTaskMgr::OnLandUnlockTaskNeedConditionChange() {
    kSlot.Save(m_pCurTaskItemClass);
    RefreshNextLand();
}

void LandUnlockTaskMgr::CreateTask(const TaskItemData& row) {
    m_pCurTaskItemClass = kSlot.Create(row);
    TaskMgr::Inst().OnTaskItemTakeCall(row.ID);
}

void LandUnlockTaskMgr::SetActive(bool active) {
    // Registers even if the flag does not change: at start-up the flag may be loaded as active
    // while the slot still has no registered task. Only the save is limited to real changes.
    kSlot.Register(active ? m_pCurTaskItemClass : nullptr);
    if (std::exchange(m_bIsActive, active) != active)
        SaveDataMgr::Inst().SetIntSaveData(SaveDataDefine::DS_UnlockLandTaskItemTakeState, active ? 1 : 0);
}

void LandUnlockTaskMgr::RefreshNextLand() const {
    unlockConditionChanged(LandItemMgr::Inst().GetNextUnlockLandItemId());
}

} // namespace posy

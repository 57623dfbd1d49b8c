/*
 * Runs the market's single order through filling, submission and cool-down, and tracks whether the
 * truck is in place. Reports of progress choose the task row again but fill the slot only when it
 * is idle, so a current order is kept.
 */
#include "shop/rules/orders/market_order_task_mgr.h"

#include "framework/platform/dot_data_mgr.h"
#include "shop/rules/orders/market_order_mgr.h"
#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/task_config.h"
#include "tasks/rules/task_mgr.h"

namespace posy {

void MarketOrderTaskMgr::InitData() {
    m_bIsSystemOpen = SystemOpenMgr::Inst().IsSystemOpened(SystemTypeEnum::MarketOrder);
    ReJudgeCanTakeTask();
    if (!m_slot.Load())
        ReplaceOrder();
}

bool MarketOrderTaskMgr::OnMarketOrderTaskBeSubmit() {
    if (!m_slot.CheckOrderMetOrToast())
        return false;
    // The check above also guarantees that there is an order, which Submit dereferences.
    m_slot.Submit();
    orderChanged();
    DotDataMgr::Inst().OnMarketOrderSubmitCall();
    return true;
}

void MarketOrderTaskMgr::OnSystemOpenChangeTaskTake(SystemTypeEnum type) {
    if (type != SystemTypeEnum::MarketOrder || m_bIsSystemOpen)
        return;
    m_bIsSystemOpen = true;
    ReJudgeTaskItemClass();
}

void MarketOrderTaskMgr::OnMarketOrderTaskNeedConditionChange() {
    m_slot.Save();
    orderProgressed();
}

void MarketOrderTaskMgr::ReJudgeCanTakeTask() {
    // The rows rise in level, so the last that the player has reached is the best fit.
    m_pCanTakeTask = nullptr;
    // With rows for levels 1, 5 and 10, a level 7 player ends on the row for 5.
    for (const TaskItemData* row : TaskConfigMgr::Inst().GetTaskItemDatasByTaskType(TaskTypeEnum::MarketOrderTask)) {
        if (m_bIsSystemOpen && TaskMgr::Inst().IsRowReached(*row))
            m_pCanTakeTask = row;
    }
}

void MarketOrderTaskMgr::ReJudgeTaskItemClass() {
    ReJudgeCanTakeTask();
    FillIfIdle();
}

void MarketOrderTaskMgr::FillIfIdle() {
    if (!m_pCanTakeTask || !m_slot.IsIdle())
        return;
    ReplaceOrder();
    orderChanged();
}

void MarketOrderTaskMgr::ReplaceOrder() {
    m_slot.Replace(m_pCanTakeTask);
    // The first-order flag changes only after the order is built, so IsFirstOrder still holds
    // during Replace. An empty slot leaves the flag alone.
    if (m_slot.GetOrder())
        MarketOrderMgr::Inst().OnFirstOrderTakeCall();
}

void MarketOrderTaskMgr::SetCarIn(bool isIn, bool isOnStart) {
    m_bIsCarInPos = isIn;
    if (!isOnStart)
        carMoved();
}

} // namespace posy

#pragma once

#include "framework/data/common_mgr.h"
#include "runtime/core/context.h"
#include "runtime/core/signal.h"
#include "shop/rules/orders/order_slot.h"

namespace posy {

enum class SystemTypeEnum;

/// The market's one order, which a truck comes to fetch.
class MarketOrderTaskMgr : public Singleton<MarketOrderTaskMgr> {
public:
    void InitData();
    static int GetTaskSaveId() { return CommonMgr::MarketOrderSaveId + 1; }
    void SetMarketOrderTaskTimer(TaskItemTimer& timer) { m_slot.SetTimer(timer); }

    TaskPtr GetMarketOrderTaskItemClass() const { return m_slot.GetOrder(); }
    bool IsCooling() const { return m_slot.IsCooling(); }
    int GetCoolDownSecondsLeft() const { return m_slot.GetCoolDownSecondsLeft(); }
    bool CanSubmit() const { return m_slot.IsOrderMet(); }

    /// Refuses an unmet order with a toast. Leaves the HUD's counts for the caller to refresh.
    bool OnMarketOrderTaskBeSubmit();
    /// The form has closed after a submission.
    void OnMarketOrderGetRewardCall() const { rewardTaken(); }

    bool IsCarIn() const { return m_bIsCarInPos; }
    void OnCarMoveInCall(bool isOnStart) { SetCarIn(true, isOnStart); }
    void OnCarMoveOutCall(bool isOnStart) { SetCarIn(false, isOnStart); }

    // What the task model reports.

    void OnPlayerLvUpChangeTaskTake() { ReJudgeTaskItemClass(); }
    void OnPlotDoneChangeTaskTake() { ReJudgeTaskItemClass(); }
    void OnSystemOpenChangeTaskTake(SystemTypeEnum type);
    void OnMarketOrderTaskNeedConditionChange();
    void OnTaskItemTimerEndCall() { FillIfIdle(); }

    /// An order was created or submitted.
    Signal<> orderChanged;
    /// The order has other held counts.
    Signal<> orderProgressed;
    /// The truck may drive away.
    Signal<> rewardTaken;
    /// The truck arrived or began to leave; not raised when a scene places it.
    Signal<> carMoved;

private:
    void ReJudgeCanTakeTask();
    /// Chooses the row again, and fills the slot if it is idle.
    void ReJudgeTaskItemClass();
    void FillIfIdle();
    void ReplaceOrder();
    void SetCarIn(bool isIn, bool isOnStart);

    bool m_bIsSystemOpen = false;
    const TaskItemData* m_pCanTakeTask = nullptr; ///< The row that the next order is built from.
    bool m_bIsCarInPos = false;
    OrderSlot m_slot{{TaskTypeEnum::MarketOrderTask, 1}};
};

} // namespace posy

#pragma once

#include "framework/data/common_mgr.h"
#include "runtime/core/context.h"
#include "runtime/core/signal.h"
#include "shop/rules/orders/order_slot.h"

#include <array>

namespace posy {

enum class SystemTypeEnum;
struct RewardItemStruct;

enum class FlowerOrderSlotState { Idle, Cooling, Normal, VideoLocked, VideoUnlocked };

/// The order board. Its slots are numbered from 1, and all new orders come from one row of the task table.
class FlowerOrderTaskMgr : public Singleton<FlowerOrderTaskMgr> {
public:
    static constexpr int kSlotCount = 6;

    FlowerOrderTaskMgr();
    void InitData();
    static int GetTaskSaveKey(int taskIndex) { return CommonMgr::FlowerOrderTaskFirstSaveId + taskIndex; }
    void SetTaskTimer(int taskIndex, TaskItemTimer& timer) { GetSlot(taskIndex).SetTimer(timer); }

    /// Null for an empty slot, and for a number that names none.
    TaskPtr GetTaskItemClass(int taskIndex) const;
    FlowerOrderSlotState GetSlotState(int taskIndex) const;
    int GetCoolDownSecondsLeft(int taskIndex) const { return GetSlot(taskIndex).GetCoolDownSecondsLeft(); }
    /// The slot holds an order that is not locked and whose needs are met.
    bool CanSubmit(int taskIndex) const;
    /// What submitting the slot's order pays. A video order's gold counts twice.
    std::vector<RewardItemStruct> GetOrderRewards(int taskIndex) const;
    /// 1 until the board has had its first orders.
    int GetFirstOrdersState() const { return m_nIsFirstOrders; }

    // What the player does. Each takes its price, counts towards the day, and says why not in a toast.

    /// Leaves the HUD's counts for the caller to refresh.
    bool OnFlowerOrderTaskDoSubmit(int taskIndex);
    /// A watched video unlocks the order, if the slot still holds it.
    void UnlockOrderByVideo(int taskIndex);
    /// Replaces every order and cool-down, for gems.
    bool OnFlowerOrderRefreshCall();

    // What the task model reports.

    void OnPlayerLvUpChangeTaskTake() { ReJudgeFlowerOrderTasks(); }
    void OnPlotDoneChangeTaskTake() { ReJudgeFlowerOrderTasks(); }
    void OnSystemOpenChangeTaskTake(SystemTypeEnum type);
    void OnTaskNeedConditionChangeCall(int taskIndex);
    void OnTaskItemTimerEndCall(int taskSaveId);

    /// An order came to this slot or left it.
    Signal<int> orderChanged;
    /// This slot's order has other held counts, or was unlocked.
    Signal<int> orderProgressed;
    Signal<> allOrdersReplaced;

private:
    OrderSlot& GetSlot(int taskIndex) { return m_slots.at(taskIndex - 1); }
    const OrderSlot& GetSlot(int taskIndex) const { return m_slots.at(taskIndex - 1); }
    /// The slot holds an order that is not locked.
    bool HasOpenOrder(int taskIndex) const;
    void ReJudgeCanTakeTask();
    /// Chooses the row again, and fills the idle slots.
    void ReJudgeFlowerOrderTasks();
    void FillIfIdle(int taskIndex);
    void ReplaceOrder(int taskIndex);
    void EndFirstOrdersIfAny();
    void OnFlowerOrderVideoCompCall(int taskIndex);

    bool m_bIsSystemOpen = false;
    const TaskItemData* m_pCanTakeTask = nullptr; ///< The row that new orders are built from.
    int m_nIsFirstOrders = 1;
    std::array<OrderSlot, kSlotCount> m_slots;
};

} // namespace posy

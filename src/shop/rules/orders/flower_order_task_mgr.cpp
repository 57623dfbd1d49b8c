/*
 * Runs the order board's six slots. Each is filled from one chosen task row, emptied by a
 * submission that starts a cool-down, and filled again when the timer ends. Progress reports
 * choose the row anew and fill whatever is idle, while a gem refresh replaces the whole board.
 * Slots change first and signals follow, so listeners read the new state.
 */
#include "shop/rules/orders/flower_order_task_mgr.h"

#include "economy/rules/reward_item_struct.h"
#include "economy/rules/spending.h"
#include "framework/data/save_data_mgr.h"
#include "framework/platform/dot_data_mgr.h"
#include "framework/platform/rewarded_video.h"
#include "shop/rules/orders/flower_order_mgr.h"
#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/rules/task_mgr.h"

#include <algorithm>

namespace posy {
namespace {

using SaveDataDefine::DS_FlowerOrderTaskFirstTasksState;
using SlotState = FlowerOrderSlotState;

// Undoes GetTaskSaveKey: the first save id plus 4 gives slot 4.
int GetIndexOfSaveKey(int taskSaveId) {
    return taskSaveId - CommonMgr::FlowerOrderTaskFirstSaveId;
}

/// A video order pays its gold a second time.
int GetBonusGold(const TaskItemClass& order) {
    return order.pTaskVideoReward.IsEnable() ? order.pTaskBaseReward.GetRewardCoins() : 0;
}

} // namespace

FlowerOrderTaskMgr::FlowerOrderTaskMgr() {
    for (int index = 1; index <= kSlotCount; ++index)
        GetSlot(index) = OrderSlot({TaskTypeEnum::FlowerOrderTask, index});
}

void FlowerOrderTaskMgr::InitData() {
    m_bIsSystemOpen = SystemOpenMgr::Inst().IsSystemOpened(SystemTypeEnum::FlowerOrder);
    m_nIsFirstOrders = SaveDataMgr::Inst().GetIntSaveData(DS_FlowerOrderTaskFirstTasksState, 1, 0, 1);
    // The row is chosen before the loop because ReplaceOrder builds from it. A slot that was saved
    // empty counts as loaded, so it is not refilled here.
    ReJudgeCanTakeTask();
    for (int index = 1; index <= kSlotCount; ++index) {
        if (!GetSlot(index).Load())
            ReplaceOrder(index);
    }
    EndFirstOrdersIfAny();
}

TaskPtr FlowerOrderTaskMgr::GetTaskItemClass(int taskIndex) const {
    return taskIndex >= 1 && taskIndex <= kSlotCount ? GetSlot(taskIndex).GetOrder() : nullptr;
}

SlotState FlowerOrderTaskMgr::GetSlotState(int taskIndex) const {
    // The range test comes first because GetSlot throws for a number outside 1 to 6.
    if (taskIndex < 1 || taskIndex > kSlotCount || GetSlot(taskIndex).IsIdle())
        return SlotState::Idle;
    const TaskPtr order = GetTaskItemClass(taskIndex);
    // A slot that is not idle and has no order must have a running timer.
    if (!order)
        return SlotState::Cooling;
    if (!order->pTaskVideoReward.IsEnable())
        return SlotState::Normal;
    return order->pTaskVideoReward.GetVideoState() == 0 ? SlotState::VideoLocked : SlotState::VideoUnlocked;
}

bool FlowerOrderTaskMgr::HasOpenOrder(int taskIndex) const {
    const SlotState state = GetSlotState(taskIndex);
    return state == SlotState::Normal || state == SlotState::VideoUnlocked;
}

bool FlowerOrderTaskMgr::CanSubmit(int taskIndex) const {
    return HasOpenOrder(taskIndex) && GetSlot(taskIndex).IsOrderMet();
}

std::vector<RewardItemStruct> FlowerOrderTaskMgr::GetOrderRewards(int taskIndex) const {
    const TaskPtr order = GetTaskItemClass(taskIndex);
    if (!order)
        return {};
    std::vector<RewardItemStruct> rewards = order->GetTaskRewardItemStructList();
    // The bonus is merged into the gold entry: 50 listed gold with a bonus of 50 shows as 100.
    const auto gold = std::ranges::find(rewards, CommonMgr::GoldItemId, &RewardItemStruct::rewardItemId);
    if (gold != rewards.end())
        gold->rewardItemCount = CommonMgr::SaturatingAdd(gold->rewardItemCount, GetBonusGold(*order));
    return rewards;
}

bool FlowerOrderTaskMgr::OnFlowerOrderTaskDoSubmit(int taskIndex) {
    if (!HasOpenOrder(taskIndex) || !GetSlot(taskIndex).CheckOrderMetOrToast())
        return false;
    // The bonus is worked out before Submit, which drops the order. It is paid on top of the
    // rewards that Submit brings.
    if (const int bonus = GetBonusGold(*GetTaskItemClass(taskIndex)); bonus > 0)
        PlayerMgr::Inst().AddPlayerGoldCount(bonus, SystemTypeEnum::FlowerOrder, false);
    GetSlot(taskIndex).Submit();
    FlowerOrderMgr::Inst().OnFlowerOrderItemSubmitSuc();
    orderChanged(taskIndex);
    DotDataMgr::Inst().OnSubmitFlowerOrderCall();
    return true;
}

void FlowerOrderTaskMgr::UnlockOrderByVideo(int taskIndex) {
    if (GetSlotState(taskIndex) != SlotState::VideoLocked)
        return;
    DotDataMgr::Inst().OnFlowerOrderVideoBtnClick();
    // The slot may change while the video plays, so the callback acts only if the same order is
    // still there and still locked.
    const auto onWatched = [this, taskIndex, order = GetTaskItemClass(taskIndex)] {
        if (GetTaskItemClass(taskIndex) == order && GetSlotState(taskIndex) == SlotState::VideoLocked)
            OnFlowerOrderVideoCompCall(taskIndex);
    };
    ShowRewardedVideo(onWatched, GetTaskSaveKey(taskIndex));
}

void FlowerOrderTaskMgr::OnFlowerOrderVideoCompCall(int taskIndex) {
    GetTaskItemClass(taskIndex)->pTaskVideoReward.SetVideoState(1);
    // Saves the unlocked state and raises orderProgressed.
    OnTaskNeedConditionChangeCall(taskIndex);
    DotDataMgr::Inst().OnFlowerVideoOrderUnlock();
}

bool FlowerOrderTaskMgr::OnFlowerOrderRefreshCall() {
    // Spending comes first: if it fails, orders and cool-downs stay as they were.
    if (!TrySpendDiamonds(FlowerOrderMgr::GetRefreshCostNum()))
        return false;
    // ReplaceOrder raises no signal itself, so allOrdersReplaced stands for all six slots.
    for (int index = 1; index <= kSlotCount; ++index)
        ReplaceOrder(index);
    allOrdersReplaced();
    DotDataMgr::Inst().OnFlowerOrderGemsRefreshCall();
    return true;
}

void FlowerOrderTaskMgr::OnSystemOpenChangeTaskTake(SystemTypeEnum type) {
    if (type != SystemTypeEnum::FlowerOrder || m_bIsSystemOpen)
        return;
    m_bIsSystemOpen = true;
    ReJudgeFlowerOrderTasks();
}

void FlowerOrderTaskMgr::OnTaskNeedConditionChangeCall(int taskIndex) {
    GetSlot(taskIndex).Save();
    orderProgressed(taskIndex);
}

void FlowerOrderTaskMgr::OnTaskItemTimerEndCall(int taskSaveId) {
    // The slot is filled only if its timer no longer reports running by now; otherwise IsIdle is
    // false.
    FillIfIdle(GetIndexOfSaveKey(taskSaveId));
}

void FlowerOrderTaskMgr::ReJudgeCanTakeTask() {
    const auto rows = TaskConfigMgr::Inst().GetTaskItemDatasByTaskType(TaskTypeEnum::FlowerOrderTask);
    // The first row in reach wins, so the order of the rows matters. While the system is closed
    // the row is null and FillIfIdle does nothing.
    const auto first = std::ranges::find_if(rows, [](const auto* row) { return TaskMgr::Inst().IsRowInReach(*row); });
    m_pCanTakeTask = m_bIsSystemOpen && first != rows.end() ? *first : nullptr;
}

void FlowerOrderTaskMgr::ReJudgeFlowerOrderTasks() {
    ReJudgeCanTakeTask();
    for (int index = 1; index <= kSlotCount; ++index)
        FillIfIdle(index);
    EndFirstOrdersIfAny();
}

void FlowerOrderTaskMgr::FillIfIdle(int taskIndex) {
    if (!m_pCanTakeTask || !GetSlot(taskIndex).IsIdle())
        return;
    ReplaceOrder(taskIndex);
    orderChanged(taskIndex);
}

void FlowerOrderTaskMgr::ReplaceOrder(int taskIndex) {
    GetSlot(taskIndex).Replace(m_pCanTakeTask);
    // The state is read after Replace, so it describes the new order, not the one dropped.
    if (GetSlotState(taskIndex) == SlotState::VideoLocked)
        DotDataMgr::Inst().OnCreatVideoFlowerOrderCall();
}

// Runs after the fill loops, so the flag is still 1 while every slot of the first fill gets its
// order. If no slot received one, as with a closed system, the flag stays 1 for a later fill.
void FlowerOrderTaskMgr::EndFirstOrdersIfAny() {
    const auto hasOrder = [](const OrderSlot& slot) { return slot.GetOrder() != nullptr; };
    if (m_nIsFirstOrders == 0 || std::ranges::none_of(m_slots, hasOrder))
        return;
    m_nIsFirstOrders = 0;
    SaveDataMgr::Inst().SetIntSaveData(DS_FlowerOrderTaskFirstTasksState, m_nIsFirstOrders);
}

} // namespace posy

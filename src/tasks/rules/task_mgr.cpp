#include "tasks/rules/task_mgr.h"

#include "economy/rules/player_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "shop/rules/orders/flower_order_task_mgr.h"
#include "shop/rules/orders/market_order_task_mgr.h"
#include "tasks/rules/families/branch_task_mgr.h"
#include "tasks/rules/families/daily_task_mgr.h"
#include "tasks/rules/families/develop_task_mgr.h"
#include "tasks/rules/families/land_unlock_task_mgr.h"
#include "tasks/rules/families/main_task_mgr.h"
#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/guide/sprog_guide_mgr.h"
#include "tasks/rules/story/plot_mgr.h"
#include "tasks/rules/task_item_class.h"

#include <algorithm>

namespace posy {
namespace {

std::string GetStateKey(int taskId) {
    return SaveKey(SaveDataDefine::DS_TaskItemState, taskId);
}

/// The family saves the task and refreshes its views.
void TellFamilyOfChange(const TaskItemClass& task) {
    const int index = task.GetTaskTakeIndex();
    switch (task.GetTaskItemData().TaskType) {
    case TaskTypeEnum::MainTask: return MainTaskMgr::Inst().OnMainTaskNeedConditionChangeCall(index);
    case TaskTypeEnum::BranchTask: return BranchTaskMgr::Inst().OnBranchTaskNeedConditionChange();
    case TaskTypeEnum::FlowerOrderTask: return FlowerOrderTaskMgr::Inst().OnTaskNeedConditionChangeCall(index);
    case TaskTypeEnum::MarketOrderTask: return MarketOrderTaskMgr::Inst().OnMarketOrderTaskNeedConditionChange();
    case TaskTypeEnum::DailyTask: return DailyTaskMgr::Inst().OnDailyTaskNeedConditionChangeCall(index);
    case TaskTypeEnum::DevelopTask: return DevelopTaskMgr::Inst().OnDevelopTaskNeedConditionChangeCall(index);
    case TaskTypeEnum::LandUnlockTask: return LandUnlockTaskMgr::Inst().OnLandUnlockTaskNeedConditionChange();
    default: return;
    }
}

} // namespace

void TaskMgr::InitData() {
    MainTaskMgr::Inst().InitData();
    BranchTaskMgr::Inst().InitData();
    FlowerOrderTaskMgr::Inst().InitData();
    MarketOrderTaskMgr::Inst().InitData();
    LandUnlockTaskMgr::Inst().InitData();
    DailyTaskMgr::Inst().InitData();
    DevelopTaskMgr::Inst().InitData();
}

SystemTypeEnum TaskMgr::GetSystemTypeByTaskType(TaskTypeEnum taskType) {
    switch (taskType) {
    case TaskTypeEnum::MainTask: return SystemTypeEnum::MainTask;
    case TaskTypeEnum::BranchTask: return SystemTypeEnum::BrachTask;
    case TaskTypeEnum::FlowerOrderTask: return SystemTypeEnum::FlowerOrder;
    case TaskTypeEnum::MarketOrderTask: return SystemTypeEnum::MarketOrder;
    case TaskTypeEnum::DailyTask: return SystemTypeEnum::DailyTask;
    case TaskTypeEnum::DevelopTask: return SystemTypeEnum::Develop;
    case TaskTypeEnum::TimeLimitedTask: return SystemTypeEnum::TimeTask;
    case TaskTypeEnum::LandUnlockTask: return SystemTypeEnum::LandSystem;
    default: return SystemTypeEnum::None;
    }
}

TaskState TaskMgr::GetTaskItemState(int taskId) const {
    // Straight from the store, so that it is right for the managers that load before this one.
    constexpr int kLastState = static_cast<int>(TaskState::Submitted);
    return static_cast<TaskState>(SaveDataMgr::Inst().GetIntSaveData(GetStateKey(taskId), 0, 0, kLastState));
}

void TaskMgr::ResetTaskItemState(int taskId, TaskState newState) {
    if (GetTaskItemState(taskId) != newState)
        SaveDataMgr::Inst().SetIntSaveData(GetStateKey(taskId), static_cast<int>(newState));
}

void TaskMgr::OnTaskItemTakeCall(int taskId) {
    if (GetTaskItemState(taskId) != TaskState::NotTaken)
        return;
    ResetTaskItemState(taskId, TaskState::Taken);
    SystemOpenMgr::Inst().OnTaskTakeCall(taskId);
    SprogGuideMgr::Inst().OnTaskTakeCall(taskId);
}

void TaskMgr::OnTaskItemBeSubmitChangeTaskTake(int taskId) {
    if (GetTaskItemState(taskId) == TaskState::Submitted)
        return;
    ResetTaskItemState(taskId, TaskState::Submitted);
    MainTaskMgr::Inst().OnTaskItemBeSubmitChangeTaskTake(taskId);
    SystemOpenMgr::Inst().OnTaskSubmitCall(taskId);
    SprogGuideMgr::Inst().OnTaskSubmitCall(taskId);
}

void TaskMgr::ReportSubmitted(const TaskItemClass& task) {
    const TaskItemData& row = task.GetTaskItemData();
    OnTaskItemBeSubmitChangeTaskTake(row.ID);
    OnTaskSubmitChangeTaskNeed(row.TaskType);
}

bool TaskMgr::IsRowReached(const TaskItemData& row) const {
    const auto isSubmitted = [this](int taskId) { return GetTaskItemState(taskId) == TaskState::Submitted; };
    return PlayerMgr::Inst().PlayerLv() >= row.TakeLvMin &&
           (row.TakePlotID <= 0 || PlotMgr::Inst().GetPlotDoneState(row.TakePlotID) == 1) &&
           std::ranges::all_of(row.TakeTaskIdsArr, isSubmitted);
}

bool TaskMgr::IsRowInReach(const TaskItemData& row) const {
    return PlayerMgr::Inst().PlayerLv() <= row.TakeLvMax && IsRowReached(row);
}

void TaskMgr::SetTaskItemClass(int taskSaveId, TaskPtr task) {
    const auto found = std::ranges::find(m_pAllTaskItemDic, taskSaveId, &Registration::saveKey);
    if (found == m_pAllTaskItemDic.end())
        m_pAllTaskItemDic.push_back({taskSaveId, std::move(task)});
    else
        found->task = std::move(task);
}

TaskPtr TaskMgr::GetTaskItemClass(int taskSaveId) const {
    const auto found = std::ranges::find(m_pAllTaskItemDic, taskSaveId, &Registration::saveKey);
    return found == m_pAllTaskItemDic.end() ? nullptr : found->task;
}

template <class Condition, class... Args>
void TaskMgr::Deliver(Condition TaskItemClass::*condition, bool (Condition::*handler)(Args...), Args... args) {
    for (std::size_t i = 0; i < m_pAllTaskItemDic.size(); ++i) {
        const TaskPtr task = m_pAllTaskItemDic[i].task;
        if (task && std::invoke(handler, (*task).*condition, args...))
            TellFamilyOfChange(*task);
    }
}

void TaskMgr::OnItemHaveNumChangeTaskNeed(int itemId, int itemHaveNum) {
    Deliver(&TaskItemClass::pTNCItem, &TNCItem::OnItemCountChangCall, itemId, itemHaveNum);
}

void TaskMgr::OnPlantFlowerChangeTaskNeed(int flowerCultivateId) {
    Deliver(&TaskItemClass::pTNCPlant, &TNCPlant::OnDoPlantFlowerCall, flowerCultivateId / 10);
}

void TaskMgr::OnCultivateFlowerChangeTaskNeed(int flowerId) {
    Deliver(&TaskItemClass::pTNCCultivate, &TNCCultivate::OnDoCultivateFlowerCall, flowerId);
}

void TaskMgr::OnVaseGoodMakeChangeTaskNeed(int vaseGoodId, int makeNum) {
    Deliver(&TaskItemClass::pTNCVaseGoodMake, &TNCVaseGoodMake::OnDoVaseGoodMakeCall, vaseGoodId, makeNum);
}

void TaskMgr::OnSubmitVaseGoodOrderChangeTaskNeed(int vaseGoodId) {
    Deliver(&TaskItemClass::pTNCVaseGoodOrder, &TNCVaseGoodOrder::OnDoVaseGoodOrderCall, vaseGoodId);
}

void TaskMgr::OnPetExploreOverChangeTaskNeed(int exploreType) {
    Deliver(&TaskItemClass::pTNCExplore, &TNCExplore::OnDoPetExploreCall, exploreType);
}

void TaskMgr::OnLandUnlockChangeTaskNeed() {
    Deliver(&TaskItemClass::pTNCUnlockLand, &TNCUnlockLand::OnDoLandUnlockCall);
}

void TaskMgr::OnFlowerUnlockChangeTaskNeed(int flowerId) {
    Deliver(&TaskItemClass::pTNCUnlockFlower, &TNCUnlockFlower::OnDoFlowerUnlockCall, flowerId);
}

void TaskMgr::OnFlowerLvUpChangeTaskNeed(int flowerId, int newLv, int oldLv) {
    Deliver(&TaskItemClass::pTNCFlowerLvUp, &TNCFlowerLvUp::OnDoFlowerLvUpCall, flowerId, newLv, oldLv);
}

void TaskMgr::OnTaskSubmitChangeTaskNeed(TaskTypeEnum taskType) {
    Deliver(&TaskItemClass::pTNCTaskComp, &TNCTaskComp::OnDoTaskCompCall, taskType);
}

void TaskMgr::OnPlayerProfitsChangeTaskNeed(int addGoldNum, SystemTypeEnum systemType) {
    Deliver(&TaskItemClass::pTNCProfits, &TNCProfits::OnDoProfitsCall, addGoldNum, systemType);
}

void TaskMgr::OnPlotDoneChangeTaskNeed(int plotId) {
    Deliver(&TaskItemClass::pTNCPlot, &TNCPlot::OnDoPlotCall, plotId);
}

void TaskMgr::OnWatchVideoChangeTaskNeed(int taskSaveKey) {
    Deliver(&TaskItemClass::pTNCVideo, &TNCVideo::OnDoWatchVideoCall, taskSaveKey);
}

void TaskMgr::OnPlayerLvUpChangeTaskTake() {
    MainTaskMgr::Inst().OnPlayerLvUpChangeTaskTake();
    BranchTaskMgr::Inst().OnPlayerLvUpChangeTaskTake();
    FlowerOrderTaskMgr::Inst().OnPlayerLvUpChangeTaskTake();
    MarketOrderTaskMgr::Inst().OnPlayerLvUpChangeTaskTake();
    LandUnlockTaskMgr::Inst().OnPlayerLvUpCall();
}

void TaskMgr::OnPlotDoneChangeTaskTake() {
    MainTaskMgr::Inst().OnPlotDoneChangeTaskTake();
    BranchTaskMgr::Inst().OnPlotDoneChangeTaskTake();
    FlowerOrderTaskMgr::Inst().OnPlotDoneChangeTaskTake();
    MarketOrderTaskMgr::Inst().OnPlotDoneChangeTaskTake();
}

void TaskMgr::OnSystemOpenChangeTaskTake(SystemTypeEnum type) {
    MainTaskMgr::Inst().OnSystemOpenChangeTaskTake(type);
    BranchTaskMgr::Inst().OnSystemOpenChangeTaskTake(type);
    FlowerOrderTaskMgr::Inst().OnSystemOpenChangeTaskTake(type);
    MarketOrderTaskMgr::Inst().OnSystemOpenChangeTaskTake(type);
    DailyTaskMgr::Inst().OnSystemOpenChangeTaskTake(type);
    DevelopTaskMgr::Inst().OnSystemOpenChangeTaskTake(type);
}

void TaskMgr::OnTaskItemTimerUpdateCall(TaskTypeEnum taskType, int lastTime) {
    if (taskType == TaskTypeEnum::BranchTask)
        BranchTaskMgr::Inst().OnTaskItemTimerUpdateCall(lastTime);
}

void TaskMgr::OnTaskItemTimerEndCall(TaskTypeEnum taskType, int taskSaveId) {
    if (taskType == TaskTypeEnum::BranchTask)
        BranchTaskMgr::Inst().OnTaskItemTimerEndCall();
    else if (taskType == TaskTypeEnum::FlowerOrderTask)
        FlowerOrderTaskMgr::Inst().OnTaskItemTimerEndCall(taskSaveId);
    else if (taskType == TaskTypeEnum::MarketOrderTask)
        MarketOrderTaskMgr::Inst().OnTaskItemTimerEndCall();
}

} // namespace posy

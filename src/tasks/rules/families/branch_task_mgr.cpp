/*
 * Keeps one branch task in a slot, and replaces it when the player submits it and picks a reward.
 * Rows within reach are gathered ahead of time, and a draw picks from them by chance, except on
 * the turns that the day's count gives to video tasks. Level-ups, finished plots and the end of
 * the cool-down fill the slot only while it is empty and no cool-down runs. The day's count is
 * saved with its date stamp and drives both the video turns and the cool-down.
 */
#include "tasks/rules/families/branch_task_mgr.h"

#include "economy/rules/item_config_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "runtime/core/random.h"
#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/rules/task_mgr.h"

#include <utility>

namespace posy {
namespace {

constexpr int kTasksPerCoolDown = 20;

/// After 20, 30, 40 and 50 tasks of a day, and after every eighth from then on.
bool IsVideoTurn(int doneToday) {
    // The two rules meet at 50, which leaves 2 when divided by 8, so the turns run 20, 30, 40, 50,
    // 58, 66 and so on.
    return doneToday >= 20 && (doneToday <= 50 ? doneToday % 10 == 0 : doneToday % 8 == 2);
}

void PayChoice(TaskItemClass& task, int selTag) {
    if (selTag == BranchTaskMgr::kBaseReward) {
        task.pTaskBaseReward.OnTaskDoSubmit();
    } else if (selTag == BranchTaskMgr::kGroupReward1 || selTag == BranchTaskMgr::kGroupReward2) {
        TaskGroupReward& group =
            selTag == BranchTaskMgr::kGroupReward1 ? task.pTaskGroupReward1 : task.pTaskGroupReward2;
        group.OnRewardBeSel();
        group.OnTaskDoSubmit();
    }
}

std::string GetFirstIcon(const std::vector<int>& itemIds) {
    return itemIds.empty() ? "" : GetTaskItemIcon(itemIds.front());
}

std::string GetItemNames(const std::vector<int>& itemIds) {
    std::vector<std::string> names;
    for (int itemId : itemIds)
        names.push_back(ItemConfigMgr::Inst().GetItemName(itemId));
    return fmt::format("{}", fmt::join(names, ";"));
}

std::string GetVaseGoodName(const TNCVaseGoodMake& make) {
    // A task that accepts any arrangement of a quality has no single item to look up, so its name
    // is built from the quality number.
    if (make.IsEnable() && !make.IsForOneVaseGood())
        return fmt::format("{}品质插花", make.GetNeedVaseGoodMakeQulity());
    return ItemConfigMgr::Inst().GetItemName(make.GetNeedVaseGoodMakeId());
}

} // namespace

// The order matters: the draw at the end needs the day's count, the feature flag and the gathered
// rows.
void BranchTaskMgr::InitData() {
    LoadDayCount();
    m_bIsSystemOpen = SystemOpenMgr::Inst().IsSystemOpened(SystemTypeEnum::BrachTask);
    RejudgeCanTakeBranckTaskIds();
    const auto [task, wasEmptied] = kSlot.Load();
    m_pTaskItemClass = task;
    // A slot that was saved as empty stays empty here, so restarting during a cool-down does not
    // bring a task early. Only a slot with neither a task nor that mark gets a new draw.
    if (task || wasEmptied)
        kSlot.Register(task);
    else
        Take(DrawRow());
}

void BranchTaskMgr::LoadDayCount() {
    SaveDataMgr::Inst().Read(SaveDataDefine::DS_BranchTaskBaseData, "0_0", [this](SavedString& saved) {
        m_nHaveDoTaskCount = saved.Int();
        m_pLastOpenTime.Read(saved);
    });
    // The age is taken before the stamp is renewed. A past day clears the count, a first run only
    // gains a stamp, and a stamp of today or of the future leaves both as they were, so setting
    // the clock back does not reset the count.
    const DayStamp::Age age = m_pLastOpenTime.GetAge();
    if (age == DayStamp::Age::Past)
        m_nHaveDoTaskCount = 0;
    if (age == DayStamp::Age::Past || age == DayStamp::Age::Unset) {
        m_pLastOpenTime.StampToday();
        SaveDayCount();
    }
}

void BranchTaskMgr::SaveDayCount() const {
    SaveDataMgr::Inst().SetStringSaveData(SaveDataDefine::DS_BranchTaskBaseData,
                                          JoinFields(m_nHaveDoTaskCount, m_pLastOpenTime.Text()));
}

void BranchTaskMgr::ResetSaveDataOnNewDay() {
    m_nHaveDoTaskCount = 0;
    m_pLastOpenTime.StampNewDay();
    SaveDayCount();
}

void BranchTaskMgr::OnSystemOpenChangeTaskTake(SystemTypeEnum type) {
    // The exchange runs only for the matching type, and its old value lets the first opening
    // through and stops repeats.
    if (type == SystemTypeEnum::BrachTask && !std::exchange(m_bIsSystemOpen, true))
        RejudgeBranchTaskTake();
}

void BranchTaskMgr::OnBranchTaskNeedConditionChange() {
    conditionChanged();
    kSlot.Save(m_pTaskItemClass);
}

void BranchTaskMgr::OnTaskItemTimerUpdateCall(int lastTime) {
    if (!m_pTaskItemClass)
        coolDownTicked(lastTime);
}

void BranchTaskMgr::OnBranchTaskDoSubmit(int selTag) {
    // It stays in the slot while it pays, so that a level-up which it causes draws no other.
    const TaskPtr task = m_pTaskItemClass;
    if (!task || !task->IsTaskMeetNeedCondition())
        return;
    // Unregistered before the payment, so that what the reward brings is not counted towards the
    // task being paid.
    kSlot.Register(nullptr);
    PayChoice(*task, selTag);
    // The count goes up before the cool-down test and the next draw, which both depend on the new
    // value.
    m_nHaveDoTaskCount = CommonMgr::SaturatingAdd(m_nHaveDoTaskCount, 1);
    SaveDayCount();
    TaskMgr::Inst().ReportSubmitted(*task);

    // True at 20, 40, 60 and so on. At 20 the slot is emptied, and the draw after the cool-down
    // still sees 20, which is a video turn.
    const bool coolsDown = m_nHaveDoTaskCount % kTasksPerCoolDown == 0;
    if (coolsDown)
        m_pBranchTaskTimer->StartTaskItemTimer(CommonMgr::BranchTaskCDTimeDis);
    Take(coolsDown ? nullptr : DrawRow());
}

// Rebuilds both choices from nothing, so they stay empty while the feature is closed. The video
// row is kept apart from the others and so never comes up in the random pick.
void BranchTaskMgr::RejudgeCanTakeBranckTaskIds() {
    m_pCanTakeRows.clear();
    m_pVideoRow = nullptr;
    for (const TaskItemData* row : TaskConfigMgr::Inst().GetTaskItemDatasByTaskType(TaskTypeEnum::BranchTask)) {
        if (!m_bIsSystemOpen || !TaskMgr::Inst().IsRowInReach(*row))
            continue;
        if (row->TaskDoType == TaskDoTypeEnum::Video)
            m_pVideoRow = row;
        else
            m_pCanTakeRows.push_back(row);
    }
}

void BranchTaskMgr::RejudgeBranchTaskTake() {
    RejudgeCanTakeBranckTaskIds();
    TakeIfIdle();
}

void BranchTaskMgr::TakeIfIdle() {
    if (m_pTaskItemClass || IsCoolingDown())
        return;
    // The row is checked first because Take with null would save an empty slot and announce a
    // change where there was none.
    if (const TaskItemData* row = DrawRow())
        Take(row);
}

const TaskItemData* BranchTaskMgr::DrawRow() const {
    // Without a video row in reach, a video turn falls through to the ordinary pick.
    if (m_pVideoRow && IsVideoTurn(m_nHaveDoTaskCount))
        return m_pVideoRow;
    return m_pCanTakeRows.empty() ? nullptr : RandomPick(m_pCanTakeRows);
}

// Signals only after the slot is registered, so that listeners already find the new state.
void BranchTaskMgr::Take(const TaskItemData* row) {
    if (row) {
        m_pTaskItemClass = kSlot.Create(*row);
        TaskMgr::Inst().OnTaskItemTakeCall(row->ID);
    } else {
        m_pTaskItemClass = nullptr;
        kSlot.Save(nullptr);
    }
    kSlot.Register(m_pTaskItemClass);
    taskChanged();
}

std::string BranchTaskMgr::GetBranchTaskIcon(const TaskItemClass& task) {
    switch (task.GetTaskItemData().TaskDoType) {
    case TaskDoTypeEnum::Item: return GetFirstIcon(task.pTNCItem.GetNeedItemIds());
    case TaskDoTypeEnum::Plant: return task.pTNCPlant.GetTaskIcon();
    case TaskDoTypeEnum::VaseGoodMake:
    case TaskDoTypeEnum::VaseGoodOrder: return "TaskIcon_vaseGood";
    case TaskDoTypeEnum::Explore: return task.pTNCExplore.GetExploreTaskIcon();
    case TaskDoTypeEnum::Cultivate: return task.pTNCCultivate.GetTaskIcon();
    case TaskDoTypeEnum::UnlockLand: return "TaskIcon_unlockLand";
    case TaskDoTypeEnum::UnlockFlower: return GetFirstIcon(task.pTNCUnlockFlower.GetNeedUnlockFlowerIds());
    case TaskDoTypeEnum::FlowerLvUp: return GetFirstIcon(task.pTNCFlowerLvUp.GetShouldLvUpFlowerIds());
    case TaskDoTypeEnum::Profits: return GetTaskItemIcon(CommonMgr::GoldItemId);
    default: return "";
    }
}

std::string BranchTaskMgr::GetBranchConditionStrItemName(const TaskItemClass& task) {
    switch (task.GetTaskItemData().TaskDoType) {
    case TaskDoTypeEnum::Item: return GetItemNames(task.pTNCItem.GetNeedItemIds());
    case TaskDoTypeEnum::Plant: return ItemConfigMgr::Inst().GetItemName(task.pTNCPlant.GetFlowerId());
    case TaskDoTypeEnum::VaseGoodMake: return GetVaseGoodName(task.pTNCVaseGoodMake);
    case TaskDoTypeEnum::Cultivate: return ItemConfigMgr::Inst().GetItemName(task.pTNCCultivate.GetFlowerId());
    default: return "";
    }
}

std::string BranchTaskMgr::GetBranchComditionShowStr(const TaskItemClass& task) {
    // A task without a single count to show has no progress value, which gives the empty string.
    const std::optional<TaskProgress> progress = task.GetProgress();
    return progress ? progress->Capped().Text() : "";
}

} // namespace posy

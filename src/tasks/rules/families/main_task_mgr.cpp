/*
 * Moves story tasks through three lists: rows held back, tasks on offer and tasks taken. Opening
 * the feature, or submitting a row of the right kind, turns held rows into offers; taking an offer
 * registers it for events, and submitting removes it. The view, when there is one, is told of
 * changes in order, content and progress, and the lists are sorted before it hears of them.
 */
#include "tasks/rules/families/main_task_mgr.h"

#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/rules/task_mgr.h"

#include <algorithm>
#include <utility>

namespace posy {
namespace {

/// The `TakeType` of a row whose submission offers the tasks that waited for it.
constexpr int kOffersOnSubmit = 2;

auto OfferOrder(const TaskPtr& task) {
    return std::pair(task->GetTaskItemData().TakeLvMin, task->GetTaskId());
}

// False sorts before true, so finished tasks come first: one with TakeLvMin 9 that is ready stands
// above an unfinished one with 3. Ties fall back to the order of the offers.
auto TakenOrder(const TaskPtr& task) {
    return std::pair(!task->IsTaskMeetNeedCondition(), OfferOrder(task));
}

bool Holds(const std::vector<TaskPtr>& tasks, const TaskPtr& task) {
    return std::ranges::find(tasks, task) != tasks.end();
}

} // namespace

// Rows that are neither untaken nor taken enter no list.
void MainTaskMgr::InitData() {
    m_bIsSystemOpen = SystemOpenMgr::Inst().IsSystemOpened(SystemTypeEnum::MainTask);
    for (const SlottedRow& entry : GetSlottedRows(TaskTypeEnum::MainTask)) {
        const TaskState state = TaskMgr::Inst().GetTaskItemState(entry.row->ID);
        if (state == TaskState::NotTaken)
            LoadUntaken(entry);
        else if (state == TaskState::Taken)
            LoadTaken(entry);
    }
    SortLists();
}

void MainTaskMgr::LoadUntaken(const SlottedRow& entry) {
    if (!IsTaskMeetTakeCondition(*entry.row)) {
        m_pCanNotTakeRows.push_back(entry);
        return;
    }
    // An offer is not registered, so events do not reach it until it is taken.
    const TaskPtr saved = entry.slot.Load(entry.row).task;
    m_pCanTakeMainTaskList.push_back(saved ? saved : entry.slot.Create(*entry.row));
}

void MainTaskMgr::LoadTaken(const SlottedRow& entry) {
    auto [task, wasEmptied] = entry.slot.Load(entry.row);
    // The rest of the story waits for this task, so one whose entry was lost starts again.
    if (!task && !wasEmptied)
        task = entry.slot.Create(*entry.row);
    if (task)
        m_pTakeMainTaskList.push_back(task);
    entry.slot.Register(task);
}

void MainTaskMgr::OnSystemOpenChangeTaskTake(SystemTypeEnum type) {
    if (type == SystemTypeEnum::MainTask && !std::exchange(m_bIsSystemOpen, true))
        ReJudgeCanTakeMainTaskList();
}

void MainTaskMgr::OnTaskItemBeSubmitChangeTaskTake(int taskId) {
    const TaskItemData* row = TaskConfigMgr::Inst().GetTaskItemDataByTaskItemId(taskId);
    // Remembers that the re-judging has already announced the lists, which OnMainTaskBeSubmit
    // checks after its report. It is overwritten on each call, so a row of another TakeType clears
    // it.
    m_bSubmitChangedList = row && row->TakeType == kOffersOnSubmit && ReJudgeCanTakeMainTaskList();
}

void MainTaskMgr::OnMainTaskNeedConditionChangeCall(int taskIndex) {
    const TaskPtr task = GetMainTaskByTaskIndex(taskIndex);
    if (!task)
        return;
    // The sort comes first and so runs even without a view. The view hears of a new sequence only
    // if the order really changed, for instance when a task has just been finished.
    if (SortLists() && m_pMainTaskShow)
        m_pMainTaskShow->OnTaskItemSequenceChangeCall(taskIndex);
    TaskSlot::Of(*task).Save(task);
    if (m_pMainTaskShow)
        m_pMainTaskShow->OnTaskNeedConditionChangeCall(taskIndex);
}

// Returns the number the view gives for the reordering, or 0 when there is no view or the task is
// not on offer.
float MainTaskMgr::OnMainTaskDoTake(TaskPtr task) {
    if (!Holds(m_pCanTakeMainTaskList, task))
        return 0;
    const TaskSlot slot = TaskSlot::Of(*task);
    TaskMgr::Inst().OnTaskItemTakeCall(task->GetTaskId());
    slot.Register(task);
    // Progress starts afresh at the moment of taking, since the task may have been built long
    // before.
    if (task->RefreshDataOnTake())
        slot.Save(task);
    std::erase(m_pCanTakeMainTaskList, task);
    m_pTakeMainTaskList.push_back(task);
    SortLists();
    return m_pMainTaskShow ? m_pMainTaskShow->OnTaskItemSequenceChangeCall(slot.index) : 0;
}

void MainTaskMgr::OnMainTaskBeSubmit(TaskPtr task) {
    // A second submission of the same task stops here, because the first removed it from the list.
    if (!Holds(m_pTakeMainTaskList, task))
        return;
    const TaskSlot slot = TaskSlot::Of(*task);
    // The slot is emptied before the payment, so that changes caused by the reward find no task
    // registered in it.
    slot.Register(nullptr);
    slot.Save(nullptr);
    task->OnDoTaskSubmit();
    // Removed before the report, so that a list announced during it no longer shows this task.
    std::erase(m_pTakeMainTaskList, task);
    TaskMgr::Inst().ReportSubmitted(*task);
    // Announces the lists unless that was already done, and resets the flag for the next
    // submission.
    if (!std::exchange(m_bSubmitChangedList, false))
        OnListChange();
}

TaskPtr MainTaskMgr::GetMainTaskByTaskIndex(int taskIndex) const {
    const TaskPtr taken = FindTaskByIndex(m_pTakeMainTaskList, taskIndex);
    return taken ? taken : FindTaskByIndex(m_pCanTakeMainTaskList, taskIndex);
}

bool MainTaskMgr::IsTaskMeetTakeCondition(const TaskItemData& row) const {
    return m_bIsSystemOpen && TaskMgr::Inst().IsRowReached(row);
}

bool MainTaskMgr::ReJudgeCanTakeMainTaskList() {
    bool offeredAny = false;
    // Goes backwards so that erasing does not disturb the rows still to come: removing index 1 of
    // 3 shifts only index 2, already visited. The index is signed, so the loop can end at -1.
    for (auto i = std::ssize(m_pCanNotTakeRows) - 1; i >= 0; --i) {
        // A copy, since the entry is erased below.
        const auto [slot, row] = m_pCanNotTakeRows[i];
        if (!IsTaskMeetTakeCondition(*row))
            continue;
        m_pCanTakeMainTaskList.push_back(slot.Create(*row));
        m_pCanNotTakeRows.erase(m_pCanNotTakeRows.begin() + i);
        offeredAny = true;
    }
    if (offeredAny)
        OnListChange();
    return offeredAny;
}

bool MainTaskMgr::SortLists() {
    // Checked before sorting, as afterwards the answer would always be yes. Only the taken list
    // decides the result; the offers are sorted without being reported.
    const bool wasSorted = std::ranges::is_sorted(m_pTakeMainTaskList, {}, TakenOrder);
    std::ranges::sort(m_pTakeMainTaskList, {}, TakenOrder);
    std::ranges::sort(m_pCanTakeMainTaskList, {}, OfferOrder);
    return !wasSorted;
}

void MainTaskMgr::OnListChange() {
    SortLists();
    if (m_pMainTaskShow)
        m_pMainTaskShow->OnTaskListChangeCall();
}

} // namespace posy

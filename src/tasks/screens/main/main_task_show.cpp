/*
 * Keeps the cards in step with the main task manager's two lists. When a list changes, cards whose
 * tasks are gone shrink away, then new tasks get cards and the cards are sent to their slots.
 * After a removal that second half waits in m_pPendingRelist, so list changes arriving meanwhile
 * share one relist. A change of order is arranged at once, because its caller needs the slide's
 * length.
 */
#include "tasks/screens/main/main_task_show.h"

#include "tasks/rules/task_item_class.h"

#include <algorithm>

namespace posy {
namespace {

// Longer than the 0.3 seconds a card takes to shrink, so the gap is empty before the rest close
// up.
constexpr float kRemovalSeconds = 0.4f;

// With A and B on offer and C and D taken, the order is B, A, D, C, so three slots leave C hidden.
std::vector<TaskPtr> TasksInSlotOrder() {
    const std::vector<TaskPtr>& offered = MainTaskMgr::Inst().GetCanTakeMainTaskList();
    const std::vector<TaskPtr>& taken = MainTaskMgr::Inst().GetTakeMainTaskList();
    std::vector<TaskPtr> tasks(offered.rbegin(), offered.rend());
    tasks.insert(tasks.end(), taken.rbegin(), taken.rend());
    return tasks;
}

} // namespace

void MainTaskShow::Bind() {
    for (const char* slot : {"TaskPos1", "TaskPos2", "TaskPos3"})
        m_pTaskPosArr.push_back(Child(slot).Position());
    AddMissingCards();
    // Cards present from the start stand in their slots without a pop-in; Arrange then has no
    // distance to slide them and sets their tips.
    for (std::size_t slot = 0; slot < std::min(m_pMainTaskBtnList.size(), m_pTaskPosArr.size()); ++slot)
        m_pMainTaskBtnList[slot]->TakeSlot(m_pTaskPosArr[slot]);
    Arrange();
    // Comes last, so that calls from the manager find the slots and cards ready.
    MainTaskMgr::Inst().SetMainTaskShow(this);
}

void MainTaskShow::OnTaskListChangeCall() {
    RemoveFinishedCards();
    if (!m_pPendingRelist.IsRunning())
        Relist();
}

float MainTaskShow::OnTaskItemSequenceChangeCall(int taskIndex) {
    RemoveFinishedCards();
    if (const MainTaskBtnTemplate* card = FindCard(taskIndex))
        card->Obj().BringToFront();
    return Arrange(taskIndex);
}

void MainTaskShow::OnTaskNeedConditionChangeCall(int taskIndex) {
    if (const MainTaskBtnTemplate* card = FindCard(taskIndex))
        card->RefreshDataShow();
}

MainTaskBtnTemplate* MainTaskShow::FindCard(int taskIndex) const {
    const auto card = std::ranges::find(m_pMainTaskBtnList, taskIndex, [](auto& each) { return each->GetTaskIndex(); });
    return card == m_pMainTaskBtnList.end() ? nullptr : card->Get();
}

void MainTaskShow::RemoveFinishedCards() {
    // Walks a copy, since the erase changes the list.
    for (const Ref<MainTaskBtnTemplate>& card : std::vector(m_pMainTaskBtnList)) {
        if (MainTaskMgr::Inst().IsHaveTaskByTaskIndex(card->GetTaskIndex()))
            continue;
        std::erase(m_pMainTaskBtnList, card);
        card->DoRemoveAnim();
        // Another removal restarts the wait, so a batch ends in one relist.
        m_pPendingRelist.Kill();
        m_pPendingRelist = Delay(*this, kRemovalSeconds, [this] { Relist(); });
    }
}

void MainTaskShow::AddMissingCards() {
    for (const TaskPtr& task : TasksInSlotOrder()) {
        if (!FindCard(task->GetTaskTakeIndex()))
            m_pMainTaskBtnList.emplace_back(TakePooled<MainTaskBtnTemplate>(Obj()))->InitWithTaskItemClass(task);
    }
}

float MainTaskShow::Arrange(int taskIndex) {
    std::vector<std::pair<MainTaskBtnTemplate*, Vec2>> newcomers;
    float longestSlide = 0, ownSlide = 0;
    auto slot = m_pTaskPosArr.begin();
    for (const TaskPtr& task : TasksInSlotOrder()) {
        MainTaskBtnTemplate* card = FindCard(task->GetTaskTakeIndex());
        // A new task may have no card until the relist; it uses up no slot.
        if (!card)
            continue;
        card->RefreshDataShow();
        if (slot == m_pTaskPosArr.end()) {
            // Out of its slot, the card will pop in as a newcomer when a slot frees up.
            card->LeaveSlot();
        } else if (!card->IsInSlot()) {
            // A new card comes hidden from the list's origin: it pops in once its own move would be over too.
            longestSlide = std::max(longestSlide, MainTaskBtnTemplate::SlideSeconds(0, slot->y));
            newcomers.emplace_back(card, *slot++);
        } else {
            const float seconds = card->SlideTo(*slot++);
            longestSlide = std::max(longestSlide, seconds);
            if (card->GetTaskIndex() == taskIndex)
                ownSlide = seconds;
        }
    }
    // Started after the loop, because the longest slide is known only then.
    for (const auto& [card, position] : newcomers)
        card->DoShowAnim(position, longestSlide);
    // Stays 0 if the card is hidden, new to its slot, or already in place.
    return ownSlide;
}

void MainTaskShow::Relist() {
    AddMissingCards();
    Arrange();
}

} // namespace posy

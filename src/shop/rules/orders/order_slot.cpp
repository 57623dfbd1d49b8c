/*
 * Moves one slot between holding an order, cooling down and being idle, keeping the save and the
 * registered task in step. Submit needs both an order and a timer to be set.
 */
#include "shop/rules/orders/order_slot.h"

#include "framework/data/language.h"
#include "framework/ui/toast.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/rules/task_mgr.h"

namespace posy {
namespace {

constexpr int kNeedsNotMetText = 2018007;

} // namespace

bool OrderSlot::IsOrderMet() const {
    return m_pOrder && m_pOrder->IsTaskMeetNeedCondition();
}

bool OrderSlot::Load() {
    const TaskSlot::Loaded loaded = m_place.Load();
    m_pOrder = loaded.task;
    m_place.Register(m_pOrder);
    return m_pOrder || loaded.wasEmptied;
}

void OrderSlot::Replace(const TaskItemData* row) {
    // A timer left running would make the slot count as cooling while it holds a new order.
    if (IsCooling())
        m_pTimer->ForceStopTimer();
    if (row) {
        m_pOrder = m_place.Create(*row);
        TaskMgr::Inst().OnTaskItemTakeCall(row->ID);
    } else {
        m_pOrder = nullptr;
        Save();
    }
    m_place.Register(m_pOrder);
}

bool OrderSlot::CheckOrderMetOrToast() const {
    if (m_pOrder && !IsOrderMet())
        ShowToast(Tr(kNeedsNotMetText));
    return IsOrderMet();
}

void OrderSlot::Submit() {
    // The order stays in the slot while it pays, so that a level-up which it brings does not fill the slot.
    m_place.Register(nullptr);
    m_pOrder->OnDoTaskSubmit();
    TaskMgr::Inst().ReportSubmitted(*m_pOrder);
    // The cool-down length comes from the order, so the timer starts before the order is dropped.
    m_pTimer->StartTaskItemTimer(m_pOrder->GetTaskItemData().CdSecTime);
    m_pOrder = nullptr;
    Save();
}

} // namespace posy

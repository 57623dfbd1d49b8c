#pragma once

#include "tasks/rules/task_item_timer.h"
#include "tasks/rules/task_slot.h"

namespace posy {

/// A place for one order, on the board or at the market. It holds an order, cools down after one, or is idle.
class OrderSlot {
public:
    OrderSlot() = default;
    explicit OrderSlot(TaskSlot place) : m_place(place) {}

    void SetTimer(TaskItemTimer& timer) { m_pTimer = timer; }
    const TaskPtr& GetOrder() const { return m_pOrder; }
    /// There is an order, and its needs are met.
    bool IsOrderMet() const;
    /// The timer does not exist yet when a feature opens during start-up.
    bool IsCooling() const { return m_pTimer && m_pTimer->IsRunning(); }
    bool IsIdle() const { return !m_pOrder && !IsCooling(); }
    int GetCoolDownSecondsLeft() const { return m_pTimer ? m_pTimer->GetTimerCurTimeIntCount() : 0; }

    /// Restores the saved order. False when the slot was never saved.
    bool Load();
    void Save() const { m_place.Save(m_pOrder); }
    /// Drops what the slot holds, order or cool-down, for a new order of this row; for nothing when it is null.
    void Replace(const TaskItemData* row);

    /// As `IsOrderMet`, with a toast if an order lacks something.
    bool CheckOrderMetOrToast() const;
    /// Takes the order's items, pays its rewards and starts the cool-down.
    void Submit();

private:
    TaskSlot m_place;
    TaskPtr m_pOrder;
    Ref<TaskItemTimer> m_pTimer;
};

} // namespace posy

#pragma once

#include "runtime/core/ref.h"

#include <memory>

namespace posy {

class TaskItemClass;
class TaskItemTimer;

/// A place for one order, on the board or at the market. It holds an order, cools down after one, or is idle.
class OrderSlot {
public:
    OrderSlot() = default;
    OrderSlot(int taskIndex, int saveKey) : m_nTaskIndex(taskIndex), m_nSaveKey(saveKey) {}

    void SetTimer(TaskItemTimer& timer);
    const std::shared_ptr<TaskItemClass>& GetOrder() const { return m_pOrder; }
    /// False before the timers exist.
    bool IsCooling() const;
    bool IsIdle() const { return !m_pOrder && !IsCooling(); }
    int GetCoolDownSecondsLeft() const;

    /// Restores the saved order. False when the slot was never saved.
    bool Load();
    void Save() const;
    /// Drops what the slot holds, order or cool-down, for a new order of this row; for nothing when the id is 0.
    void Replace(int taskId);
    /// Takes the order's items, pays its rewards and starts the cool-down.
    void Submit();

private:
    int m_nTaskIndex = 0;
    int m_nSaveKey = 0;
    std::shared_ptr<TaskItemClass> m_pOrder;
    Ref<TaskItemTimer> m_pTimer;
};

} // namespace posy

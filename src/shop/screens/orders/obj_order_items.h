#pragma once

#include "framework/ui/widget.h"

namespace posy {

class OrderItem;

/// The six slips of the order form, and which of them is selected.
class ObjOrderItems : public Widget {
public:
    /// Selects the best order of the whole board.
    void RefreshOnStartShow() { Select(FindHaveOrderItemTag(0)); }
    /// Keeps the selection if its slot holds an order, and else moves it on.
    void OnFlowerOrderTaskDataChangeCall() { Select(FindHaveOrderItemTag(m_nBeSelItemTag)); }
    /// Redraws, and leaves the selection alone.
    void RefreshDataShow() { Select(m_nBeSelItemTag); }
    void PlayerOrderRefreshAnim() const;

    OrderItem& GetOrderItemByIndex(int itemIndex) const;

    /// After each redraw, with the selected slot or 0.
    Signal<int> selectionShown;

private:
    void Bind() override;
    void Select(int taskIndex);
    /// `selTag` if it holds an order or no slot does; else the most rewarding order, the nearest after it first.
    static int FindHaveOrderItemTag(int selTag);

    int m_nBeSelItemTag = 0;
};

} // namespace posy

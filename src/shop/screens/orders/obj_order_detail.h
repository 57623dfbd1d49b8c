#pragma once

#include "framework/ui/widget.h"

namespace posy {

class TaskItemClass;

/// One flower that an order asks for. A tap tells about the flower.
class OrderFlowerDemand : public Widget {
public:
    void SetFlowerIdAndDemandCount(int flowerId, int demandCount, int haveCount);

private:
    void Bind() override;

    int m_nFlowerId = 0;
};

/// What the selected order asks for and pays, with the order form's buttons.
class ObjOrderDetail : public Widget {
public:
    /// 0 shows no order.
    void ShowOrderDetail(int taskIndex);
    /// While the new orders are being pinned up.
    void ShowRefreshOrderUI();

    /// With the slot that is shown.
    Signal<int> submitPressed;

private:
    void Bind() override;
    void ShowDemands(const TaskItemClass* order) const;
    void ShowReward(const TaskItemClass* order) const;

    int m_nTaskIndex = 0;
};

} // namespace posy

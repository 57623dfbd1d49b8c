/*
 * Keeps track of the selected slip and redraws the slips. Selecting and redrawing are one path:
 * Select stores the slot, redraws each slip and then emits selectionShown. If the selected slot
 * has no order, FindHaveOrderItemTag ranks the others by Appeal.
 */
#include "shop/screens/orders/obj_order_items.h"

#include "shop/rules/orders/flower_order_task_mgr.h"
#include "shop/screens/orders/order_item.h"

#include <fmt/format.h>

namespace posy {
namespace {

constexpr int kSlotCount = FlowerOrderTaskMgr::kSlotCount;

// The order of the values is the ranking, as FindHaveOrderItemTag compares them with >. A new
// value must be put in at its rank.
enum class Appeal { NoOrder, LockedVideo, UnmetVideo, UnmetNormal, MetNormal, MetVideo };

Appeal GetAppeal(int slot) {
    const bool met = FlowerOrderTaskMgr::Inst().CanSubmit(slot);
    switch (FlowerOrderTaskMgr::Inst().GetSlotState(slot)) {
    case FlowerOrderSlotState::Normal: return met ? Appeal::MetNormal : Appeal::UnmetNormal;
    case FlowerOrderSlotState::VideoUnlocked: return met ? Appeal::MetVideo : Appeal::UnmetVideo;
    case FlowerOrderSlotState::VideoLocked: return Appeal::LockedVideo;
    default: return Appeal::NoOrder;
    }
}

std::string ItemPath(int slot) {
    return fmt::format("OrderItem{}", slot);
}

} // namespace

void ObjOrderItems::Bind() {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        GetOrderItemByIndex(slot).SetTaskIndex(slot);
        OnClick(ItemPath(slot), [this, slot] { Select(slot); });
    }
}

OrderItem& ObjOrderItems::GetOrderItemByIndex(int itemIndex) const {
    return Child<OrderItem>(ItemPath(itemIndex));
}

int ObjOrderItems::FindHaveOrderItemTag(int selTag) {
    // A slot with an order keeps the selection, even if another ranks higher.
    if (GetAppeal(selTag) != Appeal::NoOrder)
        return selTag;
    int best = selTag;
    for (int step = 0; step < kSlotCount; ++step) {
        // Walks once around the board, starting after selTag: with six slots, 4 gives 5, 6, 1, 2,
        // 3, 4, and 0 gives 1 to 6. The strict comparison lets the first of equals win.
        if (const int slot = (selTag + step) % kSlotCount + 1; GetAppeal(slot) > GetAppeal(best))
            best = slot;
    }
    return best;
}

void ObjOrderItems::Select(int taskIndex) {
    m_nBeSelItemTag = taskIndex;
    for (int slot = 1; slot <= kSlotCount; ++slot)
        GetOrderItemByIndex(slot).RefreshDataShow(slot == taskIndex);
    selectionShown(taskIndex);
}

void ObjOrderItems::PlayerOrderRefreshAnim() const {
    for (int slot = 1; slot <= kSlotCount; ++slot)
        GetOrderItemByIndex(slot).PlayerOrderRefreshAnim();
}

} // namespace posy

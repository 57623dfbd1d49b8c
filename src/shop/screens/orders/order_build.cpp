/*
 * Draws a sign for each slot of the board and one tip for the whole of it. The slot that comes
 * with a signal is ignored: each signal redraws the lot, since the tip depends on all the slots
 * together.
 */
#include "shop/screens/orders/order_build.h"

#include "shop/rules/orders/flower_order_task_mgr.h"

#include <fmt/format.h>

namespace posy {
namespace {

// An empty name means no sign, and Refresh hides it. Slot 3 with a normal order gives
// OrderSmallTag_Over_3 once it can be submitted, and OrderSmallTag_Do_3 before.
std::string GetSignPicture(int slot) {
    const FlowerOrderTaskMgr& board = FlowerOrderTaskMgr::Inst();
    switch (board.GetSlotState(slot)) {
    case FlowerOrderSlotState::Idle: return "";
    case FlowerOrderSlotState::Cooling: return "OrderSmallTag_Destroy";
    case FlowerOrderSlotState::Normal:
        return fmt::format("OrderSmallTag_{}_{}", board.CanSubmit(slot) ? "Over" : "Do", slot);
    default: return "OrderSmallTag_Video";
    }
}

} // namespace

void OrderBuild::Bind() {
    FlowerOrderTaskMgr& board = FlowerOrderTaskMgr::Inst();
    board.orderChanged.Add(*this, [this](int) { Refresh(); });
    board.orderProgressed.Add(*this, [this](int) { Refresh(); });
    board.allOrdersReplaced.Add(*this, [this] { Refresh(); });
    Refresh();
}

void OrderBuild::Refresh() const {
    bool anyReady = false;
    for (int slot = 1; slot <= FlowerOrderTaskMgr::kSlotCount; ++slot) {
        const std::string sign = fmt::format("SpriteBuildOrder/SpriteSamllOrder{}", slot);
        const std::string picture = GetSignPicture(slot);
        SetSprite(sign, picture);
        SetShown(sign, !picture.empty());
        // Video slots count too, though their sign does not tell whether they can be submitted.
        anyReady = anyReady || FlowerOrderTaskMgr::Inst().CanSubmit(slot);
    }
    SetShown("OrderTip", anyReady);
}

} // namespace posy

/*
 * Chores for the order board and the market truck. Each reads the order managers first and opens a
 * form only if there is something to do, then checks the managers or the diamonds for the effect.
 * What may be delivered from the board depends on the player's wishes, which hold back items that
 * goals need.
 */
#include "shop/rules/orders/flower_order_mgr.h"
#include "shop/rules/orders/flower_order_task_mgr.h"
#include "shop/rules/orders/market_order_task_mgr.h"
#include "soak/player/player.h"
#include "tasks/rules/task_item_class.h"

namespace posy {
namespace {

void OpenBoard(Hands& hands) {
    hands.Open("BtnBuildOrder", "FlowerOrderForm");
}

/// The first order that takes nothing from a goal, or 0.
int SlotToDeliver(const Player& player) {
    for (int slot = 1; slot <= FlowerOrderTaskMgr::kSlotCount; ++slot) {
        if (!FlowerOrderTaskMgr::Inst().CanSubmit(slot))
            continue;
        const TNCItem& needs = FlowerOrderTaskMgr::Inst().GetTaskItemClass(slot)->pTNCItem;
        // One item short is enough to hold the order back: if it needs 3 of a flower and only 2
        // are spare, it waits. A wasteful player delivers it all the same.
        bool isSpare = true;
        for (std::size_t i = 0; i < needs.GetNeedItemIds().size(); ++i)
            isSpare &= player.wishes.Spare(needs.GetNeedItemIds()[i]) >= needs.GetNeedItemNums()[i];
        if (isSpare || player.isWasteful)
            return slot;
    }
    return 0;
}

} // namespace

bool DeliverOrders(Player& player) {
    if (SlotToDeliver(player) == 0)
        return false;
    OpenBoard(player.hands);
    // Chosen afresh after each delivery, since the items just handed over may have been what
    // another order needed.
    while (const int slot = SlotToDeliver(player)) {
        player.hands.Tap(fmt::format("OrderItem{}", slot));
        player.hands.Tap("ObjOrderDetail/BtnSubmit");
        // A delivered order leaves its slot without a task.
        player.Did("order", !FlowerOrderTaskMgr::Inst().GetTaskItemClass(slot));
    }
    return true;
}

bool OpenOrderBox(Player& player) {
    for (int box = 1; box <= FlowerOrderMgr::kBoxCount; ++box) {
        // Reads the manager on each call, so the same lambda can pick the box and then watch it
        // open.
        const auto state = [box] { return FlowerOrderMgr::Inst().GetFlowerOrderBoxStateByIndexTag(box); };
        if (state() != FlowerOrderBoxState::Ready)
            continue;
        OpenBoard(player.hands);
        player.hands.Tap(fmt::format("BoxBg{}/BtnBox", box));
        // Running out of patience throws, so `Did` needs no further proof.
        player.hands.WaitUntil([&] { return state() == FlowerOrderBoxState::Opened; }, "the box");
        player.Did("order box");
        return true;
    }
    return false;
}

/// Orders that wait for a video stay until the whole board is renewed.
bool RenewOrders(Player& player) {
    int locked = 0;
    for (int slot = 1; slot <= FlowerOrderTaskMgr::kSlotCount; ++slot)
        locked += FlowerOrderTaskMgr::Inst().GetSlotState(slot) == FlowerOrderSlotState::VideoLocked ? 1 : 0;
    const int before = Diamonds();
    // Half is rounded down: of 9 slots, 4 locked ones would be enough.
    if (locked < FlowerOrderTaskMgr::kSlotCount / 2 || before < FlowerOrderMgr::GetRefreshCostNum())
        return false;
    OpenBoard(player.hands);
    player.hands.Tap("ObjOrderDetail/BtnRefresh");
    // Paying is the proof, because the new orders may look like the old ones.
    player.Did("new orders", Diamonds() < before);
    return true;
}

bool LoadTruck(Player& player) {
    if (!MarketOrderTaskMgr::Inst().CanSubmit())
        return false;
    player.hands.Open("BtnBuildBusStop", "MarketOrderForm");
    player.hands.Tap("BtnSubmit");
    player.Did("market", MarketOrderTaskMgr::Inst().IsCooling());
    return true;
}

} // namespace posy

/*
 * Shows one slot of the order board in full: its demands in a centred row, its reward, and the
 * buttons that suit its state. ShowOrderDetail stores the slot and reads the rest afresh from the
 * board. The submit and video buttons act on that stored slot later. A submission is passed on
 * through submitPressed, while video and refresh presses go straight to the board.
 */
#include "shop/screens/orders/obj_order_detail.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/screens/have_of_need_text.h"
#include "economy/screens/obj_sprites.h"
#include "framework/app/ui_mgr.h"
#include "hud/info/tool_tip_form.h"
#include "shop/rules/orders/flower_order_mgr.h"
#include "shop/rules/orders/flower_order_task_mgr.h"
#include "shop/screens/orders/order_item.h"
#include "tasks/rules/task_item_class.h"

#include <fmt/format.h>

namespace posy {
namespace {

// Matches the children FlowerDemand1 to FlowerDemand3; an order's demands beyond the third are not
// drawn.
constexpr std::size_t kMaxDemands = 3;
constexpr float kRefreshBesideX = -200;

} // namespace

void OrderFlowerDemand::Bind() {
    OnClick("ImgFlower", [this] { UIMgr::Shared<ToolTipForm>()->ShowForm(ToolTipItemType::TypeItem, m_nFlowerId); });
}

void OrderFlowerDemand::SetFlowerIdAndDemandCount(int flowerId, int demandCount, int haveCount) {
    m_nFlowerId = flowerId;
    SetSprite("ImgFlower", ObjSprites::GetIconSpriteByItemTypeAndItemId(flowerId));
    SetText("TextFlowerName", ItemConfigMgr::Inst().GetItemName(flowerId));
    SetText("TextDemandCount", HaveOfNeedText(haveCount, demandCount));
    SetShown("Img_dui", haveCount >= demandCount);
}

void ObjOrderDetail::Bind() {
    SetText("BtnRefresh/TextRefreshNum", FlowerOrderMgr::GetRefreshCostNum());
    OnClick("BtnSubmit", [this] { submitPressed(m_nTaskIndex); });
    OnClick("BtnVideo", [this] { FlowerOrderTaskMgr::Inst().UnlockOrderByVideo(m_nTaskIndex); });
    OnClick("BtnRefresh", [] { FlowerOrderTaskMgr::Inst().OnFlowerOrderRefreshCall(); });
}

void ObjOrderDetail::ShowOrderDetail(int taskIndex) {
    m_nTaskIndex = taskIndex;
    const FlowerOrderTaskMgr& board = FlowerOrderTaskMgr::Inst();
    const TaskPtr order = board.GetTaskItemClass(taskIndex);
    const FlowerOrderSlotState state = board.GetSlotState(taskIndex);
    const bool locked = state == FlowerOrderSlotState::VideoLocked;
    // A video-locked slot may hold an order. Its reward is shown then, but its demands and the
    // submit button are held back.
    const bool open = order && !locked;
    ShowDemands(open ? order.get() : nullptr);
    ShowReward(order.get());

    // An idle slot, which waits for nothing, shows no word of new orders.
    const bool newOrdersComing = taskIndex == 0 || state == FlowerOrderSlotState::Cooling;
    SetShown("TextNoOrderTip", newOrdersComing);
    for (const char* part : {"TextVideoTip", "TextVideoTip1", "BtnVideo"})
        SetShown(part, locked);
    SetShown("BtnSubmit", open);
    SetButtonEnabled("BtnSubmit", board.CanSubmit(taskIndex));
    Object& refresh = Child("BtnRefresh");
    // Undoes the hiding done by ShowRefreshOrderUI.
    refresh.Show();
    // With an order the button stands at x -200, and at 0 while new orders are awaited. In the
    // remaining case it keeps its last place.
    if (order || newOrdersComing)
        refresh.SetPosition({order ? kRefreshBesideX : 0, refresh.Position().y});
}

void ObjOrderDetail::ShowRefreshOrderUI() {
    ShowOrderDetail(0);
    // Has to follow ShowOrderDetail, which shows this button.
    SetShown("BtnRefresh", false);
}

void ObjOrderDetail::ShowDemands(const TaskItemClass* order) const {
    const std::size_t count = order ? std::min(order->pTNCItem.GetNeedItemIds().size(), kMaxDemands) : 0;
    const float pitch = count == kMaxDemands ? 265 : 300;
    for (std::size_t i = 0; i < kMaxDemands; ++i) {
        auto& demand = Child<OrderFlowerDemand>(fmt::format("FlowerDemand{}", i + 1));
        demand.Obj().SetActive(i < count);
        // With no order count is 0 and the loop never gets past this line, so the null order is
        // not read and count - 1 does not wrap around.
        if (i >= count)
            continue;
        const TNCItem& needs = order->pTNCItem;
        demand.SetFlowerIdAndDemandCount(needs.GetNeedItemIds()[i], needs.GetNeedItemNums()[i],
                                         needs.GetHaveItemNums()[i]);
        // Spreads the row evenly around x 0: three demands stand at -265, 0 and 265, two at -150
        // and 150, a single one at 0.
        const float fromCentre = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        demand.Obj().SetPosition({fromCentre * pitch, demand.Obj().Position().y});
    }
}

void ObjOrderDetail::ShowReward(const TaskItemClass* order) const {
    if (!order) { // Only the numbers go: the marks stay as the last order left them.
        SetText("ObjOrderReward/TextRewardGold", "");
        SetText("ObjOrderReward/TextAddExpNum", "");
        return;
    }
    const int exp = order->pTaskBaseReward.GetRewardExp();
    SetText("ObjOrderReward/TextRewardGold", std::to_string(order->pTaskBaseReward.GetRewardCoins()));
    // An order that pays no experience shows neither the mark nor a 0.
    SetShown("ObjOrderReward/RawImgExpTag", exp > 0);
    SetText("ObjOrderReward/TextAddExpNum", exp > 0 ? std::to_string(exp) : "");
}

} // namespace posy

/*
 * Draws the one market order and hands it in. With an order the form shows its parts, without one
 * it shows the countdown while the manager is cooling, and otherwise neither. Signals from the
 * manager redraw it while it is open, until a submission sets m_bSubmitted. After that the picture
 * stays as it was and the reward call waits for the hide animation to end.
 */
#include "shop/screens/orders/market_order_form.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/screens/have_of_need_text.h"
#include "economy/screens/obj_sprites.h"
#include "framework/ui/widgets/countdown_text.h"
#include "shop/rules/orders/market_order_task_mgr.h"
#include "shop/screens/orders/order_rewards.h"
#include "tasks/rules/task_item_class.h"

#include <fmt/format.h>

namespace posy {
namespace {

constexpr const char* kOrderParts[] = {"Imgdiban1", "ImgFlowerdecorate1", "ImgFlowerdecorate2", "ObjReward",
                                       "BtnSubmit"};
// Kept apart from kOrderParts because an order may list no needed items; its reward and submit
// button show even so.
constexpr const char* kNeedParts[] = {"ImgFlower_di", "ImgFlower", "TextFlowerName", "ImgCountBg"};
constexpr const char* kCoolDownParts[] = {"ObjComp", "Imgdiban", "ImgOrderFinish", "TextTimeTitle", "TextTime"};

} // namespace

void MarketOrderForm::Bind() {
    OnClick("ObjContent/BtnSubmit", [this] { OnBtnSubmitClick(); });
    CloseOnClick("ObjContent/BtnExit");
    Child<CountdownText>("ObjContent/TextTime").Follow([] {
        return MarketOrderTaskMgr::Inst().GetCoolDownSecondsLeft();
    });
    const auto redraw = [this] {
        if (IsOpen() && !m_bSubmitted)
            RefreshUIShow();
    };
    MarketOrderTaskMgr::Inst().orderChanged.Add(*this, redraw);
    MarketOrderTaskMgr::Inst().orderProgressed.Add(*this, redraw);
}

void MarketOrderForm::RefreshUIShow() {
    const auto show = [this](const auto& parts, bool shown) {
        for (const char* part : parts)
            Content().Child(part).SetActive(shown);
    };
    const TaskPtr order = MarketOrderTaskMgr::Inst().GetMarketOrderTaskItemClass();
    show(kOrderParts, order != nullptr);
    show(kNeedParts, order && !order->pTNCItem.GetNeedItemIds().empty());
    show(kCoolDownParts, !order && MarketOrderTaskMgr::Inst().IsCooling());
    if (order)
        ShowOrder(*order);
}

void MarketOrderForm::ShowOrder(const TaskItemClass& order) const {
    SetButtonEnabled("ObjContent/BtnSubmit", order.IsTaskMeetNeedCondition());
    SetText("ObjContent/ObjReward/TextRewardCount", fmt::format("x {}", order.pTaskBaseReward.GetRewardCoins()));

    const TNCItem& needs = order.pTNCItem;
    // The front() calls below need a filled list. RefreshUIShow has hidden these parts in that
    // case, so their old content does not matter.
    if (needs.GetNeedItemIds().empty())
        return;
    const int itemId = needs.GetNeedItemIds().front();
    SetSprite("ObjContent/ImgFlower", ObjSprites::GetIconSpriteByItemTypeAndItemId(itemId));
    SetText("ObjContent/TextFlowerName", ItemConfigMgr::Inst().GetItemName(itemId));
    SetText("ObjContent/ImgCountBg/TextCount",
            HaveOfNeedText(needs.GetHaveItemNums().front(), needs.GetNeedItemNums().front()));
}

void MarketOrderForm::OnBtnSubmitClick() {
    // A press while CanSubmit() is false leaves the flag false, so the form goes on following the
    // manager.
    m_bSubmitted = MarketOrderTaskMgr::Inst().CanSubmit(); // Set first: the submission asks for a redraw.
    if (!MarketOrderTaskMgr::Inst().OnMarketOrderTaskBeSubmit())
        return;
    // The flight takes its starting point from the tag's position at this call, so it is launched
    // before the form begins to close.
    FlyOrderGold(Child("ObjContent/ObjReward/ImgRewardTag"));
    Close();
}

// Closing by BtnExit leads here too, hence the test: with nothing submitted, no reward is taken.
void MarketOrderForm::AfterHideAnim() {
    if (m_bSubmitted)
        MarketOrderTaskMgr::Inst().OnMarketOrderGetRewardCall();
}

} // namespace posy

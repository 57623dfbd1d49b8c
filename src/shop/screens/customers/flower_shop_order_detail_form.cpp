/*
 * Shows the order of the customer last tapped and records what the player chose. `OnShow` picks up
 * the shared customer, the buttons set an outcome and close the form, and `AfterHideAnim` acts on
 * that outcome. Delivery is the exception: the trade happens at once in `Submit`, and only the
 * customer's departure waits for the form to close.
 */
#include "shop/screens/customers/flower_shop_order_detail_form.h"

#include "economy/rules/item_mgr.h"
#include "economy/screens/obj_sprites.h"
#include "framework/app/ui_mgr.h"
#include "shop/rules/flower_shop_vase_good_make_mgr.h"
#include "shop/screens/customers/land_road_npc_template.h"
#include "shop/screens/shop_widgets.h"
#include "shop/screens/vase_good_template.h"
#include "tasks/rules/story/npc_config.h"

namespace posy {
namespace {

constexpr float kSecondsAfterDelivery = 0.3f;

std::string CountText(const CustomerOrder& order) {
    const int held = ItemMgr::Inst().GetItemHaveCountByItemId(order.vaseGoodId);
    // The held count turns red when the order cannot be delivered: with 1 of 3, the 1 is red and
    // "/3" keeps its colour.
    return order.CanDeliver() ? fmt::format("{}/{}", held, order.vaseGoodCount)
                              : fmt::format("<color=#DB2525>{}</color>/{}", held, order.vaseGoodCount);
}

} // namespace

void FlowerShopOrderDetailForm::Bind() {
    OnClick("ObjContent/BtnSubmit", [this] { Submit(); });
    OnClick("ObjContent/BtnMake", [this] { CloseWith(Outcome::Make); });
    OnClick("ObjContent/BtnNotEnough", [this] { CloseWith(Outcome::TurnedAway); });
    CloseOnClick("ObjContent/BtnExit");
}

void FlowerShopOrderDetailForm::OnShow(const std::string&) {
    // Cleared on each showing, or closing by the exit button would repeat the last visit's
    // outcome.
    m_eOutcome = Outcome::None;
    SetShown("ImgStopTouch", false);
    m_pCustomer = UIMgr::Shared<LandRoadNpcTemplate>();
    if (!m_pCustomer || !m_pCustomer->IsWaiting())
        Close();
}

void FlowerShopOrderDetailForm::RefreshUIShow() {
    const CustomerOrder& order = m_pCustomer->GetOrder();
    const NpcData& npc = *NpcConfigMgr::Inst().GetNpcDataInListById(order.npcId);
    SetSprite("ObjContent/ImgNpc", ObjSprites::GetSpriteByName(npc.FlowerShopOrder));
    SetText("ObjContent/ImgDialogBg/TextNpcDialog", Tr(npc.FlowerShopOrderDialog));
    Child<VaseGoodTemplate>("ObjContent/OrderVaseGoodShow").SetVaseGoodId(order.vaseGoodId);
    SetText("ObjContent/TextVaseGoodCount", CountText(order));
    SetText("ObjContent/TextRewardCount", order.GetGold());
    SetButtonEnabled("ObjContent/BtnSubmit", order.CanDeliver());
}

void FlowerShopOrderDetailForm::Submit() {
    // `Deliver` checks the stock again, so a refusal leaves the form open and the customer
    // waiting.
    if (!m_pCustomer->GetOrder().Deliver())
        return;
    m_eOutcome = Outcome::Delivered;
    // Blocks the other buttons during the short delay: a tap on one would replace `Delivered`, and
    // a served customer could leave angry.
    SetShown("ImgStopTouch", true);
    FlyGoldToHud(Child("ObjContent/ImgRewardTag"), 1.1f, 0.8f);
    Delay(*this, kSecondsAfterDelivery, [this] { Close(); });
}

void FlowerShopOrderDetailForm::OnBackKey() {
    // After a delivery the delayed `Close` is already on its way.
    if (m_eOutcome != Outcome::Delivered)
        Close();
}

void FlowerShopOrderDetailForm::CloseWith(Outcome outcome) {
    m_eOutcome = outcome;
    Close();
}

void FlowerShopOrderDetailForm::AfterHideAnim() {
    // Going to make the good leaves the customer at its spot with the order open, as does closing
    // with no outcome. The other two outcomes send it off, angry only if it was turned away.
    if (m_eOutcome == Outcome::Make)
        FlowerShopVaseGoodMakeMgr::Inst().ShowMakeForm(m_pCustomer->GetOrder().vaseGoodId);
    else if (m_eOutcome != Outcome::None)
        m_pCustomer->StartMoveOut(m_eOutcome == Outcome::TurnedAway);
}

} // namespace posy

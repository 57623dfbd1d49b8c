/*
 * Picks one held bouquet and a count, and puts them on sale at the desk given by the parameter.
 * Choose is the hub: it stores the choice, moves the mark in the list, shows the bouquet, gives
 * the stepper a new maximum and redraws the price. A later change of the stepper redraws the price
 * alone. With no bouquet held, the form offers the way to the making form instead.
 */
#include "shop/screens/flower_shop_sale_sel_form.h"

#include "economy/rules/item_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/ui/widgets/page_view.h"
#include "shop/rules/flower_shop_sale_desk_mgr.h"
#include "shop/rules/flower_shop_vase_good_make_mgr.h"
#include "shop/screens/shop_widgets.h"
#include "shop/screens/vase_good_template.h"

namespace posy {
namespace {

constexpr PagePlaces kGoodPlaces{.firstX = 145, .pitch = 220};

} // namespace

void FlowerShopSelVaseGoodTemplate::Bind() {
    OnClick("", [this] { CallIfSet(f_ItemBeSelCallFunc); });
}

void FlowerShopSelVaseGoodTemplate::SetVaseGoodId(int vaseGoodId, Action onChosen) {
    m_nVaseGoodId = vaseGoodId;
    f_ItemBeSelCallFunc = std::move(onChosen);
    Child<VaseGoodTemplate>("VaseGoodShow").SetVaseGoodId(vaseGoodId);
    SetText("TextCount", ItemMgr::Inst().GetItemHaveCountByItemId(vaseGoodId));
}

void FlowerShopSaleSelForm::Bind() {
    OnClick("ObjContent/BtnSale", [this] { Sell(); });
    OnClick("ObjContent/BtnGoToMake", [this] {
        FlowerShopVaseGoodMakeMgr::Inst().ShowMakeForm(); // It waits in the queue until this form has closed.
        Close();
    });
    CloseOnClick("ObjContent/BtnExit");
    Stepper().changed.Add(*this, [this] { RefreshPrice(); });
}

void FlowerShopSaleSelForm::OnShow(const std::string& paraStr) {
    const std::vector<int> tags = CommonMgr::GetIntArrBySplitStr(paraStr, '_');
    // A missing tag becomes 0, which lies below the first desk, so the range check closes the
    // form.
    m_nSaleDeskTag = tags.empty() ? 0 : tags.front();
    if (m_nSaleDeskTag < 1 || m_nSaleDeskTag > FlowerShopSaleDeskMgr::kDeskCount)
        Close();
}

void FlowerShopSaleSelForm::RefreshUIShow() {
    const std::vector<int> heldIds = FlowerShopSaleDeskMgr::GetHeldVaseGoodIds();
    PageView& pager = Child<PageView>("ObjContent/ScrollVaseGoodSel");
    m_goodItems.Show(pager.Obj().Child("Viewport/Content"), heldIds, [this](auto& item, int vaseGoodId) {
        // The click comes after this callback has returned, so the id is captured by value.
        item.SetVaseGoodId(vaseGoodId, [this, vaseGoodId] { Choose(vaseGoodId); });
    });
    ArrangeInPages(pager, kGoodPlaces);

    // The two groups are never shown together: one needs a held bouquet, the other takes its place
    // when there is none.
    for (const char* name : {"VaseGoodShow", "ScrollVaseGoodSel", "BtnLeft", "BtnRight", "BtnSale"})
        Content().Child(name).SetActive(!heldIds.empty());
    for (const char* name : {"TextNoVaseGoodTip", "BtnGoToMake"})
        Content().Child(name).SetActive(heldIds.empty());
    // Runs after the list is filled, because Choose sets the mark on its items. The 0 clears a
    // choice left from an earlier showing.
    Choose(heldIds.empty() ? 0 : heldIds.front());
}

void FlowerShopSaleSelForm::Choose(int vaseGoodId) {
    m_nSelVaseGoodId = vaseGoodId;
    for (const auto& item : m_goodItems)
        item->MarkIfGoodIs(vaseGoodId);
    Child<VaseGoodTemplate>("ObjContent/VaseGoodShow").SetVaseGoodId(vaseGoodId);
    // The maximum depends on the bouquet, so the stepper is reset before the price is worked out
    // from its count.
    Stepper().Reset(FlowerShopSaleDeskMgr::GetMaxSaleCount(vaseGoodId));
    RefreshPrice();
}

void FlowerShopSaleSelForm::RefreshPrice() const {
    // An id without data shows a price of 0.
    const VaseGoodsData* good = VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(m_nSelVaseGoodId);
    SetText("ObjContent/ImgPriceBg/TextPriceNum", good ? good->GetPrice(Stepper().Count()) : 0);
}

void FlowerShopSaleSelForm::Sell() {
    FlowerShopSaleDeskMgr::Inst().OnDeskStartSaleCall(m_nSaleDeskTag, m_nSelVaseGoodId, Stepper().Count());
    Close();
}

CountStepper& FlowerShopSaleSelForm::Stepper() const {
    return Child<CountStepper>("ObjContent/ImgCountBG");
}

} // namespace posy

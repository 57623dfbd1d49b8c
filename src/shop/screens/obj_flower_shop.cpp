/*
 * Connects the shop on the map to the rules for making and selling. ObjFlowerShop hands out the
 * desk tags, gives the waiter his spots and sends clicks on the building and the waiter to the
 * making form. A sale desk keeps no state but its tag: it draws itself, and decides what a click
 * does, from what the desk manager says at that moment.
 */
#include "shop/screens/obj_flower_shop.h"

#include "framework/ui/form_mgr.h"
#include "shop/rules/flower_shop_sale_desk_mgr.h"
#include "shop/rules/flower_shop_vase_good_make_mgr.h"
#include "shop/screens/flower_shop_waiter.h"
#include "shop/screens/shop_widgets.h"
#include "shop/screens/vase_good_template.h"
#include "tasks/rules/features/system_open_mgr.h"

namespace posy {
namespace {

using DeskState = FlowerShopVaseSaleDeskState;

bool CheckShopOpen() {
    return SystemOpenMgr::Inst().CheckOpenedOrToast(SystemTypeEnum::VaseGood);
}

} // namespace

void ObjFlowerShop::Bind() {
    for (int deskTag = 1; deskTag <= FlowerShopSaleDeskMgr::kDeskCount; ++deskTag)
        Child<ObjFlowerShopSaleDesk>(fmt::format("ObjFlowerShopSaleDesk{}", deskTag)).SetDeskTag(deskTag);
    for (const char* entry :
         {"ObjFlowerShopInCoin/BtnIncoin1", "ObjFlowerShopWaiter/BtnIncoin2", "ObjFlowerShopWaiter/ImgTipBg"}) {
        OnClick(entry, [] {
            if (CheckShopOpen())
                FlowerShopVaseGoodMakeMgr::Inst().ShowMakeForm();
        });
    }
    Child<FlowerShopWaiter>("ObjFlowerShopWaiter")
        .SetSpots(Child("ObjWaiterBasePos").Position(), Child("ObjWaiterMakePos").Position());
}

void ObjFlowerShopSaleDesk::Bind() {
    OnClick("BtnSaleDesk", [this] { OnBtnSaleDeskClick(); });
    FlowerShopSaleDeskMgr::Inst().deskChanged.Add(*this, [this](int deskTag) {
        // The signal reaches all the desks, so each one ignores the tags of the others.
        if (deskTag == m_nDeskTag)
            RefreshDeskSaleShow();
    });
}

void ObjFlowerShopSaleDesk::SetDeskTag(int deskTag) {
    m_nDeskTag = deskTag;
    // The tag is 0 until now, so the first drawing has to wait for this call.
    RefreshDeskSaleShow();
}

void ObjFlowerShopSaleDesk::RefreshDeskSaleShow() const {
    const auto& desks = FlowerShopSaleDeskMgr::Inst();
    const DeskState state = desks.GetDeskStateByDeskTag(m_nDeskTag);
    // The coin and the bouquet exclude each other, and an empty desk shows neither.
    SetShown("SpriteGoldTag", state == DeskState::SellOut);
    SetShown("ObjVaseGood", state == DeskState::SellVaseGood);
    if (state == DeskState::SellVaseGood)
        Child<VaseGoodTemplate>("ObjVaseGood").SetVaseGoodId(desks.GetDeskSaleVaseGoodId(m_nDeskTag));
}

void ObjFlowerShopSaleDesk::OnBtnSaleDeskClick() const {
    if (!CheckShopOpen())
        return;
    auto& desks = FlowerShopSaleDeskMgr::Inst();
    // An empty desk sends its tag to the picker as text, so desk 2 passes "2". In the other states
    // the manager decides, and gold flies only if OnDeskSaleOutCall returns true.
    if (desks.GetDeskStateByDeskTag(m_nDeskTag) == DeskState::NoVaseGood)
        FormMgr::Inst().ShowSecondForm(FormNames::FormName_FlowerShopSaleSelForm, std::to_string(m_nDeskTag));
    else if (desks.OnDeskSaleOutCall(m_nDeskTag))
        FlyGoldToHud(Obj(), 1.3f, 0.7f);
}

} // namespace posy

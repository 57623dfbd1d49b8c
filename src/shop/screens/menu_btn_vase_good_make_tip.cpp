/*
 * Shows the finished bouquet as a HUD tip and opens the making form on a click. Finishing and
 * collecting raise changed; RefreshBtnShow returns true, and fills in the bouquet, only while the
 * slot's state is Over.
 */
#include "shop/screens/menu_btn_vase_good_make_tip.h"

#include "shop/rules/flower_shop_vase_good_make_mgr.h"
#include "shop/screens/vase_good_template.h"

namespace posy {

void MenuBtnVaseGoodMakeTip::Bind() {
    auto& slot = FlowerShopVaseGoodMakeMgr::Inst();
    OnClick("BtnTip", [&slot] { slot.ShowMakeForm(); });
    slot.finished.Add(*this, [this] { changed(); });
    slot.collected.Add(*this, [this] { changed(); });
}

bool MenuBtnVaseGoodMakeTip::RefreshBtnShow() {
    const auto& slot = FlowerShopVaseGoodMakeMgr::Inst();
    if (slot.GetMakeVaseGoodState() != FlowerVaseGoodMakeState::Over)
        return false;
    Child<VaseGoodTemplate>("BtnTip/VaseGoodTemplate").SetVaseGoodId(slot.GetMakeVaseGoodId());
    return true;
}

} // namespace posy

#include "shop/screens/menu_btn_vase_good_make_tip.h"

#include "economy/screens/obj_sprites.h"
#include "shop/rules/flower_shop_vase_good_make_mgr.h"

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
    SetSprite("BtnTip/ImgIcon", ObjSprites::GetIconSpriteByItemTypeAndItemId(slot.GetMakeVaseGoodId()));
    return true;
}

} // namespace posy

/*
 * Keeps a menu button in step with the pens that are done, passing each change of them on as its
 * own signal.
 */
#include "flowers/screens/greenhouse/menu_btn_cultivate_tip.h"

#include "flowers/rules/flower_cultivate_mgr.h"
#include "flowers/screens/flower_rows.h"
#include "framework/ui/form_mgr.h"
#include "framework/ui/form_names.h"

namespace posy {

void MenuBtnCultivateTip::Bind() {
    OnClick("BtnTip", [] { FormMgr::Inst().ShowSecondForm(FormNames::FormName_CultivateForm, "0"); });
    FlowerCultivateMgr::Inst().donePensChanged.Add(*this, [this] { changed(); });
}

// True while at least one pen is done. With none, the icon keeps its last picture.
bool MenuBtnCultivateTip::RefreshBtnShow() {
    const std::vector<int> flowerIds = FlowerCultivateMgr::Inst().GetDoneFlowerIds();
    if (!flowerIds.empty())
        SetSprite("BtnTip/ImgSeedlingTag", FlowerRow(flowerIds.front()).SeedingIcon);
    return !flowerIds.empty();
}

} // namespace posy

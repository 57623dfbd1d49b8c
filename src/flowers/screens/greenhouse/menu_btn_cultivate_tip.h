#pragma once

#include "hud/menus/menu_br_tip.h"

namespace posy {

/// Shows the seedling of the first pen that is done, and opens the greenhouse.
class MenuBtnCultivateTip : public MenuBRTip {
public:
    bool RefreshBtnShow() override;

private:
    void Bind() override;
};

} // namespace posy

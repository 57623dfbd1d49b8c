#pragma once

#include "hud/menus/menu_br_tip.h"

namespace posy {

/// Shows the finished bouquet on the HUD until it is collected.
class MenuBtnVaseGoodMakeTip : public MenuBRTip {
public:
    bool RefreshBtnShow() override;

private:
    void Bind() override;
};

} // namespace posy

#pragma once

#include "hud/menus/menu_br_tip.h"

namespace posy {

/// Says in the garden that a team is back from the island with its find, and takes the player there.
class MenuBtnPlaceTeamTip : public MenuBRTip {
public:
    bool RefreshBtnShow() override;

private:
    void Bind() override;
};

} // namespace posy

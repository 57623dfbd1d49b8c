#pragma once

#include "hud/menus/corner_menu.h"

namespace posy {

/// The buttons at the top right: task centre, supply shop and options. The first two pop in as their features open.
class ObjMenuTR : public CornerMenu {
    void Bind() override;
    void BindTaskCenter();
    void BindShop();
    void RefreshTaskCenterRedDotShow() const;
};

/// A drawer of buttons for features that are not open yet. The HUD keeps it hidden.
class FoldOutMenu : public Widget {
    void Bind() override;
};

} // namespace posy

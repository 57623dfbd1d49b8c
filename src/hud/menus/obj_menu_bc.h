#pragma once

#include "hud/menus/corner_menu.h"

namespace posy {

/// The round buttons along the bottom. Only the way back to the land is its own: the others look after themselves.
class ObjMenuBC : public CornerMenu {
    void Bind() override;
};

} // namespace posy

#pragma once

#include "hud/menus/obj_menu_tc.h"

namespace posy {

/// The HUD: the menus that lie around the edge of the land. It is shared through `UIMgr`.
class ObjMenues : public Widget {
public:
    ObjMenuTC& GetObjMenuTC() const { return Child<ObjMenuTC>("ObjMenuTC"); }

    /// Nothing can be touched while the menus move.
    void ShowMenus() { PlayAll(&CornerMenu::PlayShowAnim); }
    void HideMenus() { PlayAll(&CornerMenu::PlayHideAnim); }
    void StopMenusTouch() const { SetShown("ImgStopTouch", true); }
    void ResumeMenusTouch() const { SetShown("ImgStopTouch", false); }

private:
    void Bind() override;
    void PlayAll(void (CornerMenu::*play)() const);
};

} // namespace posy

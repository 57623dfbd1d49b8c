/*
 * Wires the button that leads to the land scene, and hides it when that scene is current.
 */
#include "hud/menus/obj_menu_bc.h"

#include "framework/app/ui_mgr.h"

namespace posy {

void ObjMenuBC::Bind() {
    OnClick("BtnToLand", [] { UIMgr::Inst().CurBaseScene->GoToOtherScene(GameSceneTag::Land); });
    SetShown("BtnToLand", UIMgr::Inst().CurSceneTag != GameSceneTag::Land);
}

} // namespace posy

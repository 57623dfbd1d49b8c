/*
 * Plays the show or hide animation of the corner menus among its children, with touch blocked
 * meanwhile.
 */
#include "hud/menus/obj_menues.h"

#include "framework/app/ui_mgr.h"
#include "runtime/anim/tween.h"

namespace posy {
namespace {

constexpr float kMoveSeconds = 0.5f;

} // namespace

void ObjMenues::Bind() {
    UIMgr::Share(*this);
}

void ObjMenues::PlayAll(void (CornerMenu::*play)() const) {
    StopMenusTouch();
    for (const Object* child : Obj().Children()) {
        if (const auto* corner = child->TryGet<CornerMenu>())
            (corner->*play)();
    }
    // Drops the release left by an earlier call, which would otherwise end this block before its
    // 0.5 s are over.
    KillTweens(*this);
    Delay(*this, kMoveSeconds, [this] { ResumeMenusTouch(); });
}

} // namespace posy

/*
 * Shows or hides a part of the HUD, by an animation clip if it has an Animator.
 */
#include "hud/menus/corner_menu.h"

#include "runtime/anim/animator.h"

namespace posy {

void CornerMenu::Play(bool show) const {
    constexpr std::string_view kNamePrefix = "Obj";
    // The name must have at least three characters; they are cut off unchecked.
    if (auto* animator = Obj().TryGet<Animator>())
        animator->Play(Obj().Name().substr(kNamePrefix.size()) + (show ? "ShowAnim" : "HideAnim"));
    else
        SetActive(show);
}

} // namespace posy

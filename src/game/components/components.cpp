/*
 * Calls the registration lists in turn, first those of the runtime and then those of the game,
 * which share one Layouts instance.
 */
#include "game/components/components.h"

#include "runtime/anim/components.h"
#include "runtime/render/components.h"
#include "runtime/ui/components.h"

namespace posy {

void RegisterComponents() {
    RegisterRenderComponents();
    RegisterUiComponents();
    RegisterAnimComponents();
    Layouts& layouts = Layouts::Inst();
    // A new list needs a call here as well as its declaration in the header, or its components
    // stay unknown to layouts.
    RegisterFrameworkComponents(layouts);
    RegisterHudComponents(layouts);
    RegisterLandComponents(layouts);
    RegisterEconomyComponents(layouts);
    RegisterRewardComponents(layouts);
    RegisterFlowerComponents(layouts);
    RegisterTaskComponents(layouts);
    RegisterGuideComponents(layouts);
    RegisterShopComponents(layouts);
    RegisterOrderComponents(layouts);
    RegisterExploreComponents(layouts);
    RegisterPlaceComponents(layouts);
}

} // namespace posy

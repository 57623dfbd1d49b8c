/*
 * Registers the three component types of the pet exploration screens in a single call.
 */
#include "explore/screens/pet/pet_explore_build_btn.h"
#include "explore/screens/pet/pet_explore_form.h"
#include "explore/screens/pet/pet_explore_map_item.h"
#include "game/components/components.h"

namespace posy {

void RegisterExploreComponents(Layouts& layouts) {
    layouts.Register<PetExploreBuildBtn, PetExploreForm, PetExploreMapItem>();
}

} // namespace posy

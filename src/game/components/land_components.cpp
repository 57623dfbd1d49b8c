/*
 * Gives the Layouts the component types of the land: the scene and its butterflies, the plots, and
 * the forms for seeds, harvest, speeding up and unlocking.
 */
#include "game/components/components.h"
#include "land/screens/butterflies.h"
#include "land/screens/forms/land_harvest_form.h"
#include "land/screens/forms/land_seed_sel_btn_item.h"
#include "land/screens/forms/land_seed_sel_form.h"
#include "land/screens/forms/land_speed_up_form.h"
#include "land/screens/forms/unlock_land_form.h"
#include "land/screens/forms/unlock_land_need_item.h"
#include "land/screens/land_scene.h"
#include "land/screens/land_scene_buildings.h"
#include "land/screens/plots/harvested_flower.h"
#include "land/screens/plots/land_item.h"
#include "land/screens/plots/obj_land_water.h"
#include "land/screens/plots/obj_sel_seed_col_land.h"

namespace posy {

void RegisterLandComponents(Layouts& layouts) {
    // ObjHuDieBase and ObjHuDieTemplate have no header of their own name. Both are passed as
    // types, so the "Template" in the second is part of a class name and not a C++ template.
    layouts.Register<LandScene, LandSceneBuildings, ObjHuDieBase, ObjHuDieTemplate>();
    layouts.Register<LandItem, HarvestedFlower, ObjLandWater, ObjSelSeedColLand>();
    layouts.Register<LandSeedSelForm, LandSeedSelBtnItem, LandHarvestForm, LandSpeedUpForm>();
    layouts.Register<UnlockLandForm, UnlockLandNeedItem>();
}

} // namespace posy

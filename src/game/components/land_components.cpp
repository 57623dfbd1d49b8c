#include "game/components/components.h"
#include "land/screens/land_scene.h"
#include "land/screens/land_scene_buildings.h"

namespace posy {

void RegisterLandComponents(Layouts& layouts) {
    layouts.Register<LandScene, LandSceneBuildings>();
}

} // namespace posy

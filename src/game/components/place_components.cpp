#include "explore/screens/places/map_reward.h"
#include "explore/screens/places/map_tips.h"
#include "explore/screens/places/map_views.h"
#include "explore/screens/places/model_find_map_scene.h"
#include "explore/screens/places/sel_team_to_find.h"
#include "game/components/components.h"

namespace posy {

void RegisterPlaceComponents(Layouts& layouts) {
    layouts.Register<ModelFindMapScene, ModelMapPlaceTemplate, ObjModelFindTeamTemplate, ObjModelFindMapBoLangParent>();
    layouts.Register<ObjModelMapSelTeamToFind, ObjModelFindTeamSel, ObjModelMapReward>();
    layouts.Register<ObjModelMapLockTip, ObjModelMapPlaceUnlockTip, ObjModelMapUnlockTeamTip, ObjModelMapFindingTip>();
}

} // namespace posy

/*
 * Gives the Layouts the component types of the exploration map: the scene with its background and
 * places, the choice of a team, the rewards, the tips and the buttons that belong to it.
 */
#include "explore/screens/places/map_bg.h"
#include "explore/screens/places/map_reward.h"
#include "explore/screens/places/map_tips.h"
#include "explore/screens/places/map_views.h"
#include "explore/screens/places/menu_btn_place_team_tip.h"
#include "explore/screens/places/model_find_map_scene.h"
#include "explore/screens/places/place_map_build_btn.h"
#include "explore/screens/places/sel_team_to_find.h"
#include "game/components/components.h"

namespace posy {

void RegisterPlaceComponents(Layouts& layouts) {
    layouts.Register<ModelFindMapScene, ObjModelMapBg, ModelMapPlaceTemplate, ObjModelFindTeamTemplate,
                     ObjModelFindMapBoLangParent>();
    // The ObjModel types have no headers of their own name; they come from the map headers and
    // sel_team_to_find.h.
    layouts.Register<ObjModelMapSelTeamToFind, ObjModelFindTeamSel, ObjModelMapReward>();
    layouts.Register<ObjModelMapLockTip, ObjModelMapPlaceUnlockTip, ObjModelMapUnlockTeamTip, ObjModelMapFindingTip>();
    layouts.Register<PlaceMapBuildBtn, MenuBtnPlaceTeamTip>();
}

} // namespace posy

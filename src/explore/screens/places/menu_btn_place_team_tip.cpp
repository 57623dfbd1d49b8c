/*
 * Shows the garden's notice while any team's state is Over. The end of each run raises `changed`,
 * so that the answer can be asked for again, and a tap leaves through the current scene.
 */
#include "explore/screens/places/menu_btn_place_team_tip.h"

#include "explore/rules/model_map_find_team_timer.h"
#include "framework/app/ui_mgr.h"

namespace posy {

void MenuBtnPlaceTeamTip::Bind() {
    OnClick("BtnTip", [] { UIMgr::Inst().CurBaseScene->GoToOtherScene(GameSceneTag::ModelFindMap); });
    for (ModelMapFindTeamTimer* team : ModelMapFindTeamTimer::Teams())
        team->findEnded.Add(*this, [this] { changed(); });
}

bool MenuBtnPlaceTeamTip::RefreshBtnShow() {
    return std::ranges::any_of(ModelMapFindTeamTimer::Teams(), [](const ModelMapFindTeamTimer* team) {
        return team->GetTeamState() == ModelMapFindState::Over;
    });
}

} // namespace posy

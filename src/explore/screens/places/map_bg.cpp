/*
 * Builds the views of the places and the tents of the teams, scrolls the map to the place that
 * matters most, and passes what they ask for on to the scene. Bind fills the two lists that the
 * refreshes and the lookup by id rely on. SetParentScene must come before a place or tent asks for
 * a tip, a reward or a touch lock, since those calls go straight to the stored scene.
 */
#include "explore/screens/places/map_bg.h"

#include "explore/rules/explores_data_mgr.h"
#include "explore/rules/exploreseed_config_mgr.h"
#include "explore/rules/model_map_find_team_timer.h"
#include "explore/screens/places/map_views.h"
#include "explore/screens/places/model_find_map_scene.h"
#include "runtime/ui/scroll_view.h"

namespace posy {
namespace {

constexpr int kFirstPlaceId = 22001;
const std::string kContent = "ScrollMap/Viewport/Content/";

/// Where a reward waits; else where one will be soonest; else the first open place; else 0.
int MostRelevantPlace() {
    const auto teams = ModelMapFindTeamTimer::Teams();
    // The smallest tuple wins, and false sorts before true: teams that are out come first, among
    // them those no longer finding, then the shortest time left. With one team finding for 40 more
    // seconds, another for 90 and a third at home, the first is chosen. The list of teams must not
    // be empty.
    const ModelMapFindTeamTimer* team = std::ranges::min(teams, {}, [](const ModelMapFindTeamTimer* each) {
        const bool isFinding = each->GetTeamState() == ModelMapFindState::Finding;
        return std::tuple(!each->IsOut(), isFinding, isFinding ? each->GetTimerCurTimeFloatCount() : 0);
    });
    // If even the smallest is not out, no team is.
    if (team->IsOut())
        return team->GetFindMapPlaceId();
    for (const ExploreseedData& place : ExploreseedConfigMgr::Inst().GetExploreseedDataList()) {
        if (ExploresDataMgr::Inst().GetMapState(place.ID) == ExploreseedState::Normal)
            return place.ID;
    }
    return 0;
}

} // namespace

void ObjModelMapBg::Bind() {
    for (const ExploreseedData& place : ExploreseedConfigMgr::Inst().GetExploreseedDataList()) {
        // The widgets are numbered from 1, so place 22003 is MapPlace3.
        auto& view =
            Child<ModelMapPlaceTemplate>(fmt::format("{}ObjPlaces/MapPlace{}", kContent, place.ID - kFirstPlaceId + 1));
        view.SetParentObj(*this);
        view.SetPlace(place);
        m_pMapPlaceArr.emplace_back(view);
    }
    for (ModelMapFindTeamTimer* team : ModelMapFindTeamTimer::Teams()) {
        auto& tent =
            Child<ObjModelFindTeamTemplate>(fmt::format("{}ObjTeams/ObjTeam{}", kContent, team->GetTeamNumber()));
        tent.SetParentObj(*this);
        tent.Follow(*team);
        m_pTeams.emplace_back(tent);
    }
}

// The id must belong to a place that Bind has drawn, as there is no result for an unknown one.
ModelMapPlaceTemplate& ObjModelMapBg::GetMapPlaceTransByMapPlaceId(int placeId) const {
    const auto found = std::ranges::find(m_pMapPlaceArr, placeId,
                                         [](const Ref<ModelMapPlaceTemplate>& view) { return view->GetMapPlaceId(); });
    return **found;
}

void ObjModelMapBg::RefreshOnStart() {
    for (const Ref<ObjModelFindTeamTemplate>& tent : m_pTeams)
        tent->RefreshOnStart();
    for (const Ref<ModelMapPlaceTemplate>& place : m_pMapPlaceArr)
        place->RefreshModelMapPlaceShow();
    RefreshContentPos();
    Child<ObjModelFindMapBoLangParent>(kContent + "ObjModelFindMapBoLangParent").RefreshOnStart();
}

void ObjModelMapBg::RefreshContentPos() const {
    // With 0 the map stays where it was scrolled.
    if (const int placeId = MostRelevantPlace(); placeId > 0)
        Child<ScrollView>("ScrollMap").CenterOn(GetMapPlaceTransByMapPlaceId(placeId).Obj().WorldPosition());
}

void ObjModelMapBg::ShowLockTip(const ExploreseedData& place) const {
    m_pParentScene->ShowLockTip(place);
}

void ObjModelMapBg::ShowSelTeamTip(const ModelMapPlaceTemplate& place) const {
    // Stops the animation on all places, as the one selected before is not remembered here.
    for (const Ref<ModelMapPlaceTemplate>& each : m_pMapPlaceArr)
        each->StopNormalSelAnim();
    m_pParentScene->ShowSelTeamToFind(place.GetPlace());
}

void ObjModelMapBg::ShowSceneUnlcokMapPlaceTip() const {
    m_pParentScene->ShowSceneUnlcokMapPlaceTip();
}

void ObjModelMapBg::ShowTeamFindingTip(ModelMapFindTeamTimer& team) const {
    m_pParentScene->ShowTeamFindingTip(team);
}

void ObjModelMapBg::ShowTeamReward(const ExploreseedData& place) const {
    // The place is redrawn first, so that the map behind the reward is already up to date.
    GetMapPlaceTransByMapPlaceId(place.ID).RefreshModelMapPlaceShow();
    m_pParentScene->ShowTeamReward(place);
}

void ObjModelMapBg::SetSceneTouchEnabel(bool touchState) const {
    m_pParentScene->SetSceneTouchEnable(touchState);
}

void ObjModelMapBg::SetParentScene(ModelFindMapScene& scene) {
    m_pParentScene = scene;
}

} // namespace posy

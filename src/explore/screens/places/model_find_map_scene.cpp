#include "explore/screens/places/model_find_map_scene.h"

#include "explore/rules/explores_data_mgr.h"
#include "explore/rules/exploreseed_config_mgr.h"
#include "explore/rules/model_map_find_team_timer.h"
#include "explore/screens/places/map_views.h"
#include "framework/app/canvas_load_effect.h"
#include "framework/app/ui_mgr.h"
#include "framework/ui/pool_mgr.h"
#include "runtime/ui/scroll_view.h"

namespace posy {
namespace {

constexpr char kSceneName[] = "ModelFindMapScene";
constexpr int kFirstPlaceId = 22001;
const std::string kContent = "ObjModelMapBg/ScrollMap/Viewport/Content/";

/// Where a reward waits; else where one will be soonest; else the first open place; else 0.
int MostRelevantPlace() {
    const auto teams = ModelMapFindTeamTimer::Teams();
    const ModelMapFindTeamTimer* team = std::ranges::min(teams, {}, [](const ModelMapFindTeamTimer* each) {
        const bool isFinding = each->GetTeamState() == ModelMapFindState::Finding;
        return std::tuple(!each->IsOut(), isFinding, isFinding ? each->GetTimerCurTimeFloatCount() : 0);
    });
    if (team->IsOut())
        return team->GetFindMapPlaceId();
    for (const ExploreseedData& place : ExploreseedConfigMgr::Inst().GetExploreseedDataList()) {
        if (ExploresDataMgr::Inst().GetMapState(place.ID) == ExploreseedState::Normal)
            return place.ID;
    }
    return 0;
}

} // namespace

void ModelFindMapScene::Bind() {
    UIMgr::Inst().InitServices(true);
    PoolMgr::Inst().OnEnterLandScene(); // For the flying rewards, which it shares with the garden.
    ModelMapFindTeamTimer::AddModelMapFindTeamTimerItems();
    UIMgr::Inst().CurBaseScene = this;
    UIMgr::Inst().CurShowSceneObj = Obj();
    UIMgr::Share(*this);

    InitAll(Obj());
    Child("CanvasUI/ObjMenues").SetInputLocked(true); // Its shops are forms of the garden.
    OnClick("CanvasUI/BtnToLand", [this] { GoToOtherScene(GameSceneTag::Land); });
    for (const ExploreseedData& place : ExploreseedConfigMgr::Inst().GetExploreseedDataList())
        GetMapPlaceTransByMapPlaceId(place.ID).SetPlace(place);
}

ModelMapPlaceTemplate& ModelFindMapScene::GetMapPlaceTransByMapPlaceId(int placeId) const {
    return Child<ModelMapPlaceTemplate>(fmt::format("{}ObjPlaces/MapPlace{}", kContent, placeId - kFirstPlaceId + 1));
}

void ModelFindMapScene::OnStarted() {
    UIMgr::Inst().AddShowUIName(kSceneName);
    UIMgr::Inst().IsDoUIShowOrHide = false;
    for (ModelMapFindTeamTimer* team : ModelMapFindTeamTimer::Teams()) {
        auto& tent =
            Child<ObjModelFindTeamTemplate>(fmt::format("{}ObjTeams/ObjTeam{}", kContent, team->GetTeamNumber()));
        tent.Follow(*team);
        tent.RefreshOnStart();
    }
    for (const ExploreseedData& place : ExploreseedConfigMgr::Inst().GetExploreseedDataList())
        GetMapPlaceTransByMapPlaceId(place.ID).RefreshModelMapPlaceShow();
    RefreshContentPos();
    Child<ObjModelFindMapBoLangParent>(kContent + "ObjModelFindMapBoLangParent").RefreshOnStart();
}

void ModelFindMapScene::RefreshContentPos() const {
    if (const int placeId = MostRelevantPlace(); placeId > 0)
        Child<ScrollView>("ObjModelMapBg/ScrollMap")
            .CenterOn(GetMapPlaceTransByMapPlaceId(placeId).Obj().WorldPosition());
}

void ModelFindMapScene::OnLateUpdate() {
    if (UIMgr::Inst().TakeBackKey(kSceneName))
        GoToOtherScene(GameSceneTag::Land);
}

void ModelFindMapScene::GoToOtherScene(GameSceneTag tag) {
    UIMgr::Shared<CanvasLoadEffect>()->LeaveSceneFor(tag);
}

void ModelFindMapScene::OnDestroyed() {
    UIMgr::Inst().ClearShowUINames();
}

} // namespace posy

/*
 * Sets up the island scene and joins its panels. The map and the selection panel are given the
 * scene, so that they can reach the other panels through its Show methods. Bind announces the
 * scene to UIMgr, registers the forms and finds the panels, OnStarted lifts the loading cover and
 * draws the map, and OnDestroyed empties the shared lists.
 */
#include "explore/screens/places/model_find_map_scene.h"

#include "explore/screens/places/map_bg.h"
#include "explore/screens/places/map_reward.h"
#include "explore/screens/places/map_tips.h"
#include "explore/screens/places/sel_team_to_find.h"
#include "framework/app/canvas_load_effect.h"
#include "framework/app/ui_mgr.h"
#include "framework/ui/pool_mgr.h"
#include "framework/ui/standard_form.h"

namespace posy {
namespace {

constexpr char kSceneName[] = "ModelFindMapScene";

} // namespace

void ModelFindMapScene::Bind() {
    UIMgr& ui = UIMgr::Inst();
    ui.InitServices(true);
    PoolMgr::Inst().OnEnterLandScene(); // For the flying rewards, which it shares with the garden.
    ui.CurSceneTag = GameSceneTag::ModelFindMap;
    // Widgets that change scene do so through this pointer, so it must name the island while the
    // island is up.
    ui.CurBaseScene = this;
    ui.CurShowSceneObj = Obj();

    InitAll(Obj());
    Form::RegisterAll(Child("CanvasUI")); // The notices, which must not wait for the garden.
    FindPanels();
    Child("CanvasUI/ObjMenues").SetInputLocked(true); // Its shops are forms of the garden.
    OnClick("CanvasUI/BtnToLand", [this] { GoToOtherScene(GameSceneTag::Land); });
}

// The Show methods use these references without a test, so a panel renamed in the scene must be
// renamed here too.
void ModelFindMapScene::FindPanels() {
    m_pObjModelMapBg = Child<ObjModelMapBg>("ObjModelMapBg");
    m_pObjModelMapPlaceUnlockTip = Child<ObjModelMapPlaceUnlockTip>("CanvasUI/ObjModelMapPlaceUnlockTip");
    m_pObjModelMapSelTeamToFind = Child<ObjModelMapSelTeamToFind>("CanvasUI/ObjModelMapSelTeamToFind");
    m_pObjModelMapUnlockTeamTip = Child<ObjModelMapUnlockTeamTip>("CanvasUI/ObjModelMapUnlockTeamTip");
    m_pObjModelMapFindingTip = Child<ObjModelMapFindingTip>("CanvasUI/ObjModelMapFindingTip");
    m_pObjModelMapReward = Child<ObjModelMapReward>("CanvasUI/ObjModelMapReward");
    m_pObjModelMapLockTip = Child<ObjModelMapLockTip>("CanvasUI/ObjModelMapLockTip");
    m_pObjModelMapBg->SetParentScene(*this);
    m_pObjModelMapSelTeamToFind->SetParentScene(*this);
}

void ModelFindMapScene::ShowLockTip(const ExploreseedData& place) const {
    m_pObjModelMapLockTip->ShowObjModelMapLockTip(place);
}

void ModelFindMapScene::ShowSceneUnlcokMapPlaceTip() const {
    m_pObjModelMapPlaceUnlockTip->ShowUnlockMapPlace();
}

void ModelFindMapScene::ShowSelTeamToFind(const ExploreseedData& place) const {
    m_pObjModelMapSelTeamToFind->ShowObj(place);
}

void ModelFindMapScene::ShowUnlockTeamTip(ModelMapFindTeamTimer& team, Action onBought, Action afterClosed) const {
    m_pObjModelMapUnlockTeamTip->ShowObj(team, std::move(onBought), std::move(afterClosed));
}

void ModelFindMapScene::ShowTeamFindingTip(ModelMapFindTeamTimer& team) const {
    m_pObjModelMapFindingTip->ShowObj(team);
}

void ModelFindMapScene::ShowGetTeamReward(Action afterClosed) const {
    m_pObjModelMapReward->ShowGetTeamReward(std::move(afterClosed));
}

void ModelFindMapScene::ShowTeamReward(const ExploreseedData& place) const {
    m_pObjModelMapReward->ShowPlaceReward(place);
}

void ModelFindMapScene::OnStarted() {
    // The flag stays up until the cover's animation ends. Only then is the scene's name added, the
    // one under which OnLateUpdate asks for the back key.
    UIMgr::Inst().IsDoUIShowOrHide = true;
    UIMgr::Shared<CanvasLoadEffect>()->PlayHideAnim([] {
        UIMgr::Inst().AddShowUIName(kSceneName);
        UIMgr::Inst().IsDoUIShowOrHide = false;
    });
    // The map does not wait for the callback above.
    m_pObjModelMapBg->RefreshOnStart();
}

void ModelFindMapScene::OnLateUpdate() {
    if (UIMgr::Inst().TakeBackKey(kSceneName))
        GoToOtherScene(GameSceneTag::Land);
}

// The exit button, the back key and callers that hold CurBaseScene all leave by this one way.
void ModelFindMapScene::GoToOtherScene(GameSceneTag tag) {
    UIMgr::Shared<CanvasLoadEffect>()->LeaveSceneFor(tag);
}

void ModelFindMapScene::OnDestroyed() {
    UIMgr& ui = UIMgr::Inst();
    // These lists belong to singletons that outlast the scene. Left alone, they would carry its
    // names and forms into the next one.
    ui.ClearShowUINames();
    ui.CurSceneTag = GameSceneTag::None;
    FormMgr::Inst().ClearFormDic();
    FormMgr::Inst().ClearSecondForms();
}

} // namespace posy

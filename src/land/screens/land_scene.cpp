/*
 * Brings the land scene up and takes it down again. Bind enters the scene in UIMgr, starts the
 * children and hides the stages; OnStarted then plays the curtain away and shows the stages one
 * after another. AfterLoadEffectShow is handed to the curtain as its callback and picks up what
 * was waiting. IsDoUIShowOrHide is true from Bind until that callback, and again once the scene is
 * destroyed.
 */
#include "land/screens/land_scene.h"

#include "framework/app/canvas_load_effect.h"
#include "framework/app/ui_mgr.h"
#include "framework/platform/dot_data_mgr.h"
#include "framework/platform/sdk_manger.h"
#include "framework/ui/pool_mgr.h"
#include "framework/ui/standard_form.h"
#include "land/screens/land_scene_buildings.h"
#include "runtime/anim/tween.h"
#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/guide/sprog_guide_mgr.h"
#include "tasks/rules/story/plot_mgr.h"

namespace posy {
namespace {

constexpr char kSceneName[] = "LandScene";
constexpr const char* kRevealStages[] = {"CanvasMap/ScrollBg", "CanvasMap/ScrollBg/Viewport/Content/ObjLands",
                                         "CanvasUI/ObjMenues"};

} // namespace

void LandScene::Bind() {
    UIMgr& ui = UIMgr::Inst();
    ui.InitServices(true);
    PoolMgr::Inst().OnEnterLandScene();
    ui.CurSceneTag = GameSceneTag::Land;
    ui.CurBaseScene = this;
    // ScreenPoint in the buildings' code looks its anchors up below this object, so it must be set
    // before a pan or an edge scroll.
    ui.CurShowSceneObj = Obj();
    UIMgr::Share(*this);

    InitAll(Obj());
    Form::RegisterAll(Child("CanvasUI"));
    // RevealInStages shows the same list again, so a path added to it takes part in both.
    for (const char* path : kRevealStages)
        Child(path).Hide();
    ui.IsDoUIShowOrHide = true;
}

void LandScene::OnStarted() {
    UIMgr::Shared<CanvasLoadEffect>()->PlayHideAnim(AfterLoadEffectShow);
    RevealInStages();
    if (UIMgr::Inst().IsFirstOpenGame())
        OnFirstOpenGameCall();
}

void LandScene::RevealInStages() {
    Tween stages = Schedule(*this);
    // The waits add up: the background shows after 0.05 s, the plots after 0.10 s and the menus
    // after 0.15 s.
    for (const char* path : kRevealStages)
        stages.Wait(0.05f).Call([this, path] { Child(path).Show(); });
}

void LandScene::OnFirstOpenGameCall() {
    DotDataMgr::Inst().OnGameStartClickCall();
    SdkManger::Inst().queryPurchaseApp();
    UIMgr::Inst().OnFirstOpenGameCall();
}

void LandScene::AfterLoadEffectShow() {
    // OnLateUpdate asks for the back key under this same name.
    UIMgr::Inst().AddShowUIName(kSceneName);
    UIMgr::Inst().IsDoUIShowOrHide = false;
    SystemOpenMgr::Inst().ShowPendingOpenings();
    PlotMgr::Inst().ShowWaitingPlots();
    if (const SprogGuideMgr& guide = SprogGuideMgr::Inst(); guide.IsGuiding())
        guide.ShowSprogGuideUI(guide.CurSprogGuideId());
}

void LandScene::OnLateUpdate() {
    if (UIMgr::Inst().TakeBackKey(kSceneName))
        SdkManger::Inst().exitGame();
}

void LandScene::GoToOtherScene(GameSceneTag tag) {
    UIMgr::Shared<CanvasLoadEffect>()->LeaveSceneFor(tag);
}

void LandScene::SetSceneTouchEnable(bool state) {
    // The object is a cover that stops touches while it is shown, hence the negation.
    SetShown("CanvasUI/RawImgStopTouch", !state);
}

float LandScene::ShowCenterPos(Vec2 position) {
    return UIMgr::Shared<LandSceneBuildings>()->MoveObjToCenter(position).seconds;
}

bool LandScene::ShowBuild(SystemTypeEnum feature, Action after) {
    const Object* building = UIMgr::Shared<LandSceneBuildings>()->GetBuildOf(feature);
    if (!building)
        return false;
    // Only reached with a building to pan to, so a false return leaves the touches as they were
    // and `after` uncalled.
    SetSceneTouchEnable(false);
    // The touches stay off 0.1 s longer than the pan: one of 0.6 s gives them back after 0.7 s.
    // They come back before `after` runs, so that `after` can turn them off again.
    Delay(*this, ShowCenterPos(building->WorldPosition()) + 0.1f, [this, after] {
        SetSceneTouchEnable(true);
        CallIfSet(after);
    });
    return true;
}

void LandScene::OnDestroyed() {
    UIMgr& ui = UIMgr::Inst();
    ui.IsDoUIShowOrHide = true;
    ui.ClearShowUINames();
    ui.CurSceneTag = GameSceneTag::None;
    FormMgr::Inst().ClearFormDic();
    FormMgr::Inst().ClearSecondForms();
}

} // namespace posy

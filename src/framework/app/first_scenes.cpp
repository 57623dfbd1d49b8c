#include "framework/app/first_scenes.h"

#include "framework/app/canvas_load_effect.h"
#include "framework/app/ui_mgr.h"
#include "framework/data/config_mgr.h"
#include "framework/data/language.h"
#include "framework/data/save_data_mgr.h"
#include "framework/ui/pool_mgr.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/skeleton.h"
#include "runtime/anim/tween.h"
#include "runtime/core/clock.h"
#include "runtime/render/image.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/button.h"

#include <algorithm>

namespace posy {
namespace {

/// What went aside is noted in the save at once, before anything can end the run. Until the timer engine runs, which
/// saves at the quit, the store's closing alone writes then, and what goes aside at it is noted all the same.
void KeepWhatWentAside(const Widget& scene) {
    SaveDataMgr::Inst().TellOfSetAsideFile();
    Stage::Inst().quitting.Add(scene, [] { SaveDataMgr::Inst().KeepWhatWentAsideAtAQuitBeforePlay(); });
}

/// The map of places shows the garden's rewards and toasts, so it keeps the garden's pool.
bool UsesLandPool(GameSceneTag tag) {
    return tag == GameSceneTag::Land || tag == GameSceneTag::ModelFindMap;
}

} // namespace

void GameStartLoadScene::OnStarted() {
    KeepWhatWentAside(*this);
    Child<Animator>("ObjLoad").Play("GameStartLoadDotAnim");
    Schedule(*this).Wait(0).Call([this] { // The first frame need not wait for them, nor for the bar's atlas page.
        Child("ImgLoadProBg").Show();
        ConfigMgr::Inst().ReadData();
        LanguageMgr::Inst().InitGameLanguageData();
    });
    // On the real clock: frames are cut short after a stall, and the frame that reads the tables is one.
    EveryFrame(*this, [this, start = Context::Env().clock.RealSeconds()] {
        constexpr double kLoadSeconds = 3;
        const double elapsed = Context::Env().clock.RealSeconds() - start;
        Child<Image>("ImgLoadProBg/ImgLoadPro").SetFill(static_cast<float>(std::min(elapsed / kLoadSeconds, 1.0)));
        if (elapsed < kLoadSeconds)
            return true;
        Stage::Inst().LoadScene(UIMgr::GetScenePathBySceneTag(GameSceneTag::Home));
        return false;
    });
}

void HomeScene::Bind() {
    UIMgr::Inst().InitServices(false);
    KeepWhatWentAside(*this);
    InitAll(Obj());
    OnClick("ObjStart/BtnStart", [this] { OnBtnStartClick(); });
}

void HomeScene::OnStarted() {
    Skeleton& florist = Child<Skeleton>("Florist");
    florist.Play("donghua02", false);
    florist.Queue("donghua03", true);
    Delay(*this, 1.5f, [this] { ShowLogo(); });
}

void HomeScene::ShowLogo() {
    Object& logo = Child("ImgLogo");
    logo.Show();
    Animate(logo)
        .MoveYTo(450, 0.2f, Ease::Linear)
        .MoveYTo(530, 0.1f, Ease::Linear)
        .MoveYTo(510, 0.1f, Ease::Linear)
        .Call([this] { ShowStartButton(); });
}

void HomeScene::ShowStartButton() const {
    Object& start = Child("ObjStart");
    start.Show();
    Animate(start).ScaleTo(0.8f, 0.3f, Ease::Linear).ScaleTo(0.7f, 0.5f, Ease::Linear).Call([&start] {
        Tween pulse = Animate(start).Loop();
        for (const float scale : {0.65f, 0.7f, 0.75f, 0.7f})
            pulse.ScaleTo(scale, 0.5f, Ease::Linear);
    });
}

void HomeScene::OnBtnStartClick() const {
    Child<Button>("ObjStart/BtnStart").SetInteractable(false);
    UIMgr::Shared<CanvasLoadEffect>()->PlayShowAnim(
        [] { UIMgr::Inst().LoadToNextScene(GameSceneTag::Home, GameSceneTag::Land); });
}

void GameLoadScene::Bind() {
    UIMgr& ui = UIMgr::Inst();
    ui.InitServices(true);
    const auto replace = [this](std::string_view path, const std::string& sprite) {
        if (Sprites::Inst().Find(sprite))
            SetSprite(path, sprite);
    };
    replace("ObjContent/ImgBg", ui.LoadBgSpriteName);
    replace("ObjContent/ImgLoadTag", ui.LoadWordSpriteName);
    for (const char* dot : {"ObjContent/ImgDot_1", "ObjContent/ImgDot_2", "ObjContent/ImgDot_3"})
        replace(dot, ui.LoadDotSpriteName);
}

void GameLoadScene::OnStarted() {
    Child<Animator>("ObjContent").Play("GameLoad");
    Schedule(*this).Wait(0.2f).Call(ReleaseFrontScene).Wait(0.2f).Call([this] { LoadNextScene(); });
}

void GameLoadScene::ReleaseFrontScene() {
    const UIMgr& ui = UIMgr::Inst();
    if (ui.FrontSceneTag == ui.NextSceneTag)
        return;
    if (UsesLandPool(ui.FrontSceneTag) && !UsesLandPool(ui.NextSceneTag))
        PoolMgr::Inst().OnLeaveLandScene();
    else if (ui.FrontSceneTag == GameSceneTag::FlowerShop)
        PoolMgr::Inst().OnLeaveFlowerShopScene();
}

void GameLoadScene::LoadNextScene() const {
    const GameSceneTag next = UIMgr::Inst().NextSceneTag;
    if (UsesLandPool(next))
        PoolMgr::Inst().OnEnterLandScene();
    else if (next == GameSceneTag::FlowerShop)
        PoolMgr::Inst().OnEnterFlowerShopScene();
    // Built at the end of this frame and woken in the next, so that neither frame bears both costs.
    Stage::Inst().PrepareScene(UIMgr::GetScenePathBySceneTag(next));
    EveryFrame(*this, [] {
        if (Stage::Inst().IsScenePrepared())
            Stage::Inst().ActivatePreparedScene();
        return true;
    });
}

} // namespace posy

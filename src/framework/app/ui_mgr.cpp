/*
 * Starts the game's services in stages, takes the game from scene to scene, and keeps the list of
 * showing forms that decides who gets the back key. Every stage of the start-up is guarded, so
 * each scene can ask for it again without harm. A change of scene records where it comes from and
 * goes to, and then loads the loading scene, which reads both.
 */
#include "framework/app/ui_mgr.h"

#include "framework/app/game_hooks.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/music_manager.h"
#include "framework/data/config_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "framework/platform/sdk_manger.h"
#include "framework/timers/static_timer_parent.h"
#include "framework/timers/timer_mgr.h"
#include "framework/ui/form_mgr.h"
#include "framework/ui/pool_mgr.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/input.h"

#include <algorithm>

namespace posy {

void UIMgr::InitGame(bool haveOpenGame) {
    // The tables and the shake setting are needed even by a scene that does not open the game yet,
    // so they have a guard of their own.
    if (!std::exchange(m_bHaveInitBase, true)) {
        ConfigMgr::Inst().ReadData();
        m_pGameMobileShakeState = SaveDataMgr::Inst().GetIntSaveData(SaveDataDefine::DS_GameMobileShakeState, 1);
    }
    if (!haveOpenGame || m_pGameInitObj)
        return;
    CallIfSet(GameHooks::Inst().initManagers);
    SaveDataMgr::Inst().TellOfSetAsideFile();

    // Also serves as the guard above, and must therefore outlive the scene that created it.
    m_pGameInitObj = Stage::Inst().Root().AddChild("GameMangerObj");
    Stage::Inst().KeepAcrossScenes(*m_pGameInitObj);
    auto& timers = m_pGameInitObj->AddChild("StaticTimerObj").Add<StaticTimerParent>();
    timers.InitDate();
    TimerMgr::Inst().SetStaticTimerObj(timers);
    PoolMgr::Inst().Init(m_pGameInitObj->AddChild("ObjectPool"));
    // Comes last, so that the hook finds the managers, timers and pool ready.
    CallIfSet(GameHooks::Inst().afterStartUp);
}

void UIMgr::InitServices(bool haveOpenGame) {
    // Outside the guard below, as an early call with false must not keep a later one with true
    // from opening the game.
    InitGame(haveOpenGame);
    if (std::exchange(m_bHaveInitServices, true))
        return;
    AudioManager::Inst().InitData();
    MusicManager::Inst().InitData();
    SdkManger::Inst().InitData();
}

void UIMgr::LoadToNextScene(GameSceneTag frontSceneTag, GameSceneTag nextSceneTag) {
    // Both tags must be set before the load, since the loading scene releases and fills pools by
    // them.
    FrontSceneTag = frontSceneTag;
    NextSceneTag = nextSceneTag;
    Stage::Inst().LoadScene(GetScenePathBySceneTag(GameSceneTag::Load));
}

std::string UIMgr::GetScenePathBySceneTag(GameSceneTag tag) {
    switch (tag) {
    case GameSceneTag::StartLoad: return "Scenes/GameStartLoadScene";
    case GameSceneTag::Home: return "Scenes/HomeScene";
    case GameSceneTag::Load: return "Scenes/GameLoadScene";
    case GameSceneTag::Land: return "Scenes/LandScene";
    case GameSceneTag::FlowerShop: return "Scenes/FlowerShopScene";
    case GameSceneTag::DressUp: return "Scenes/DressUpScene";
    case GameSceneTag::ModelFindMap: return "Scenes/ModelFindMapScene";
    default: return "";
    }
}

void UIMgr::RemoveShowUIName(std::string_view name) {
    if (const auto found = std::ranges::find(m_pShowUIName, name); found != m_pShowUIName.end())
        m_pShowUIName.erase(found);
}

std::string_view UIMgr::GetFrontShowUIName() const {
    return m_pShowUIName.empty() || IsDoUIShowOrHide ? std::string_view() : m_pShowUIName.back();
}

bool UIMgr::TakeBackKey(std::string_view name) const {
    // The name is checked first, so a form that is not in front leaves the key for the one that
    // is.
    return GetFrontShowUIName() == name && Input::Inst().TakeBackKey();
}

void UIMgr::ShowGetRewardForm(int gems, int coins, int expNum, const std::vector<int>& rewardItemIds,
                              const std::vector<int>& rewardItemNums, const std::vector<int>& rewardItemTypes,
                              int isShouDouble) {
    std::string parameter = JoinFields(gems, coins, expNum, isShouDouble);
    // Item 7, twice, of type 1 adds "_7-2-1". The other two lists must be at least as long as the
    // ids, or at() throws.
    for (std::size_t i = 0; i < rewardItemIds.size(); ++i)
        parameter += fmt::format("_{}-{}-{}", rewardItemIds[i], rewardItemNums.at(i), rewardItemTypes.at(i));
    FormMgr::Inst().ShowSecondForm(FormNames::FormName_GetRewardForm, parameter);
}

void UIMgr::SetGameMobileShakeState(int state) {
    m_pGameMobileShakeState = state;
    SaveDataMgr::Inst().SetIntSaveData(SaveDataDefine::DS_GameMobileShakeState, state);
}

} // namespace posy

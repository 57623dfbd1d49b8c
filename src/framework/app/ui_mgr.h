#pragma once

#include "framework/app/game_scene.h"
#include "runtime/core/context.h"

#include <string>
#include <string_view>
#include <vector>

namespace posy {

class Object;

/// Starts the game, switches scenes, and is where the screens find one another.
class UIMgr : public Singleton<UIMgr> {
public:
    /// The base set-up and, with `haveOpenGame`, the managers, timers and pool. Each happens once.
    void InitGame(bool haveOpenGame);
    /// What every scene after the first does when it is created: `InitGame`, then sound and the bridge.
    void InitServices(bool haveOpenGame);

    /// Goes through the loading scene.
    void LoadToNextScene(GameSceneTag frontSceneTag, GameSceneTag nextSceneTag);
    static std::string GetScenePathBySceneTag(GameSceneTag tag);
    bool IsFirstOpenGame() const { return m_bIsFirstOpenGame; }
    void OnFirstOpenGameCall() { m_bIsFirstOpenGame = false; }

    /// Makes `object` the scene's one `T`: its curtain, its HUD, its toast layer. It is gone with the scene.
    template <class T> static void Share(T& object) { Context::Current().Get<Slot<T>>().object = object; }
    template <class T> static Ref<T> Shared() { return Context::Current().Get<Slot<T>>().object; }

    // The names of what is open, front last. The back key belongs to the front one.

    void AddShowUIName(std::string_view name) { m_pShowUIName.emplace_back(name); }
    void RemoveShowUIName(std::string_view name);
    void ClearShowUINames() { m_pShowUIName.clear(); }
    /// "" while something animates in or out.
    std::string_view GetFrontShowUIName() const;
    /// Takes this frame's press of the back key, if there was one and `name` is in front.
    bool TakeBackKey(std::string_view name) const;

    /// Queues the reward popup. It shows a reward; paying it is the caller's job.
    static void ShowGetRewardForm(int gems, int coins, int expNum, const std::vector<int>& rewardItemIds,
                                  const std::vector<int>& rewardItemNums, const std::vector<int>& rewardItemTypes,
                                  int isShouDouble);

    int GetGameMobileShakeState() const { return m_pGameMobileShakeState; }
    void SetGameMobileShakeState(int state);

    /// Called as a form opens and after it has closed. They leave the HUD as it is: a form that must hide it covers
    /// it with its own backdrop.
    static void HideMenus() {}
    static void ShowMenus() {}

    GameSceneTag FrontSceneTag = GameSceneTag::None;
    GameSceneTag NextSceneTag = GameSceneTag::None;
    GameSceneTag CurSceneTag = GameSceneTag::None;
    Ref<IDBaseSceneFunc> CurBaseScene;
    Ref<Object> CurShowSceneObj;
    /// Pictures for the loading scene in place of its own; "" keeps those.
    std::string LoadBgSpriteName, LoadWordSpriteName, LoadDotSpriteName;

    /// A form or a scene is animating in or out.
    bool IsDoUIShowOrHide = false;
    /// 0: no planting guide; 1: it points at a seed button; 2: it shows how to drag a seed.
    int IsDoPlantGuide = 0;
    /// A customer is being placed on the road.
    bool IsCreatRoadNpc = false;

private:
    template <class T> struct Slot : Tracked { Ref<T> object; };

    bool m_bHaveInitBase = false;
    bool m_bHaveInitServices = false;
    bool m_bIsFirstOpenGame = true;
    int m_pGameMobileShakeState = 1;
    Ref<Object> m_pGameInitObj;
    std::vector<std::string> m_pShowUIName;
};

} // namespace posy

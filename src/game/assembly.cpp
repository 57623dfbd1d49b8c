/*
 * Fills in GameHooks, through which the framework reaches the rules of the features without
 * including their headers. AssembleRules only stores the functions; the work happens when a hook
 * is called.
 */
#include "game/assembly.h"

#include "economy/rules/shops/recharge_mgr.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "framework/app/game_hooks.h"
#include "land/rules/land_item_mgr.h"
#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/guide/sprog_guide_mgr.h"
#include "tasks/rules/task_mgr.h"

namespace posy {
namespace {

// Gives one level for each unlocked flower, in the order of the ids and with repeats kept: flowers
// at 1, 1 and 2 stars give {1, 1, 2}. With none unlocked the list is empty.
std::vector<int> UnlockedFlowerStarLevels() {
    const FlowerUnlockAndStarMgr& flowers = FlowerUnlockAndStarMgr::Inst();
    std::vector<int> levels;
    for (const int flowerId : flowers.GetUnlockFlowerIds())
        levels.push_back(flowers.GetFlowerStarLv(flowerId));
    return levels;
}

} // namespace

void AssembleRules() {
    GameHooks& hooks = GameHooks::Inst();
    hooks.readTables = ReadTables;
    hooks.initManagers = InitManagers;
    hooks.createTimers = CreateTimers;
    // Inst() is called inside the lambda, here and below, so the manager is looked up when the
    // hook runs and not while the hooks are being connected.
    hooks.afterStartUp = [] { SystemOpenMgr::Inst().AfterPlayerAndTaskInitCall(); };
    hooks.onNewDay = OnNewDay;
    hooks.guideWaitsForForms = [](int guideId) { return SprogGuideConfigMgr::Inst().IsTriggerStep(guideId); };
    hooks.isGuiding = [] { return SprogGuideMgr::Inst().IsGuiding(); };
    hooks.countUnlockedLands = [] { return LandItemMgr::Inst().GetUnlockLandNum(); };
    hooks.unlockedFlowerStarLevels = UnlockedFlowerStarLevels;
    hooks.onVideoWatched = [](int taskSaveKey) { TaskMgr::Inst().OnWatchVideoChangeTaskNeed(taskSaveKey); };
    hooks.onPurchaseSuccess = [](const std::string& key) { RechargeMgr::Inst().OnRechargeSucCall(key); };
    // A static function, so it needs no manager and can be stored directly.
    hooks.onPurchaseFail = RechargeMgr::OnRechargeFailCall;
    hooks.deliverMissedPurchase = [](const std::string& key) { return RechargeMgr::Inst().OnLouDanCall(key); };
}

} // namespace posy

#include "game/assembly.h"

#include "economy/rules/shops/recharge_mgr.h"
#include "framework/app/game_hooks.h"
#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/guide/sprog_guide_mgr.h"

namespace posy {

void AssembleRules() {
    GameHooks& hooks = GameHooks::Inst();
    hooks.readTables = ReadTables;
    hooks.initManagers = InitManagers;
    hooks.createTimers = CreateTimers;
    hooks.afterStartUp = [] { SystemOpenMgr::Inst().AfterPlayerAndTaskInitCall(); };
    hooks.onNewDay = OnNewDay;
    hooks.guideWaitsForForms = [](int guideId) { return SprogGuideConfigMgr::Inst().IsTriggerStep(guideId); };
    hooks.isGuiding = [] { return SprogGuideMgr::Inst().IsGuiding(); };
    hooks.onPurchaseSuccess = [](const std::string& key) { RechargeMgr::Inst().OnRechargeSucCall(key); };
    hooks.onPurchaseFail = RechargeMgr::OnRechargeFailCall;
    hooks.deliverMissedPurchase = [](const std::string& key) { return RechargeMgr::Inst().OnLouDanCall(key); };
}

} // namespace posy

/*
 * Fixes the order in which the game's managers load their data at the start and reset their daily
 * data when a new day begins. InitManagers walks through the singletons one after another, so a
 * manager can rely on the state of those above it but not of those below. OnNewDay does the same
 * for the smaller group that keeps daily data. The timers come later: CreateTimers expects the
 * managers to be loaded and hands several of them their timers.
 */
#include "economy/rules/item_mgr.h"
#include "economy/rules/player_mgr.h"
#include "economy/rules/shops/energy_shop_mgr.h"
#include "economy/rules/shops/gold_shop_mgr.h"
#include "economy/rules/shops/recharge_mgr.h"
#include "economy/rules/wanli_well_mgr.h"
#include "explore/rules/explores_data_mgr.h"
#include "explore/rules/pet_explore_mgr.h"
#include "flowers/rules/flower_cultivate_mgr.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "framework/app/game_mgr.h"
#include "framework/platform/dot_data_mgr.h"
#include "game/assembly.h"
#include "land/rules/flower_seedling_mgr.h"
#include "land/rules/land_item_mgr.h"
#include "shop/rules/flower_shop_sale_desk_mgr.h"
#include "shop/rules/flower_shop_vase_good_make_mgr.h"
#include "shop/rules/orders/flower_order_mgr.h"
#include "shop/rules/orders/market_order_mgr.h"
#include "shop/rules/road_npc_mgr.h"
#include "shop/rules/vase_good_mgr.h"
#include "tasks/rules/families/branch_task_mgr.h"
#include "tasks/rules/families/daily_task_mgr.h"
#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/guide/sprog_guide_mgr.h"
#include "tasks/rules/story/npc_mgr.h"
#include "tasks/rules/story/plot_mgr.h"
#include "tasks/rules/task_mgr.h"

namespace posy {

// The item shop and the advertisement pacing are not here: neither keeps saved state, and every run begins with
// advertisements allowed, since the pacing timer starts idle.
void InitManagers() {
    GameMgr::Inst().InitData();
    DotDataMgr::Inst().InitData();
    SystemOpenMgr::Inst().InitData();
    // Runs before CreateTimers gives PlayerMgr its energy timer, so this step cannot count on that
    // timer.
    PlayerMgr::Inst().InitData();
    PlotMgr::Inst().InitData();
    // Must be loaded before the land timers are restored, because a plot that ripened meanwhile
    // clears its timer through this manager's data.
    LandItemMgr::Inst().InitData();
    ItemMgr::Inst().InitData();
    FlowerUnlockAndStarMgr::Inst().InitData();
    FlowerSeedlingMgr::Inst().InitData();
    VaseGoodMgr::Inst().InitData();
    ExploresDataMgr::Inst().InitData();
    NpcMgr::Inst().InitData();
    FlowerOrderMgr::Inst().InitData();
    MarketOrderMgr::Inst().InitData();
    TaskMgr::Inst().InitData(); // After the managers whose state a new task reads.
    BranchTaskMgr::Inst().InitData();
    FlowerShopSaleDeskMgr::Inst().InitData();
    SprogGuideMgr::Inst().InitData();
    PetExploreMgr::Inst().InitData();
    WanliWellMgr::Inst().InitData();
    EnergyShopMgr::Inst().InitData();
    GoldShopMgr::Inst().InitData();
    FlowerShopVaseGoodMakeMgr::Inst().InitData();
    FlowerCultivateMgr::Inst().InitData();
    RechargeMgr::Inst().InitData();
    RoadNpcMgr::Inst().InitData();
}

void OnNewDay() {
    GameMgr::Inst().ResetSaveDataOnNewDay();
    PlayerMgr::Inst().ResetSaveDataOnNewDay();
    FlowerOrderMgr::Inst().ResetSaveDataOnNewDay();
    BranchTaskMgr::Inst().ResetSaveDataOnNewDay();
    PetExploreMgr::Inst().ResetSaveDataOnNewDay();
    DailyTaskMgr::Inst().ResetSaveDataOnNewDay();
    // The two shops name their resets differently, so a search for ResetSaveDataOnNewDay does not
    // find them.
    EnergyShopMgr::Inst().ResetEnergyShopDataOnNewDay();
    GoldShopMgr::Inst().ResetGoldShopDataOnNewDay();
    // DotDataMgr is second in InitManagers but last here, after the other managers have been
    // reset.
    DotDataMgr::Inst().ResetSaveDataOnNewDay();
}

} // namespace posy

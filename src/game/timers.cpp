#include "economy/rules/energy_add_timer.h"
#include "economy/rules/player_mgr.h"
#include "economy/rules/wanli_well_mgr.h"
#include "explore/rules/model_map_find_team_timer.h"
#include "explore/rules/pet_explore_mgr.h"
#include "explore/rules/pet_explore_timer.h"
#include "flowers/rules/cultivate_pen_timer.h"
#include "flowers/rules/flower_cultivate_mgr.h"
#include "framework/platform/ad_mgr.h"
#include "framework/platform/dot_data_mgr.h"
#include "framework/timers/static_timer_parent.h"
#include "game/assembly.h"
#include "land/rules/land_item_mgr.h"
#include "land/rules/land_timer_item.h"
#include "shop/rules/flower_shop_sale_desk_mgr.h"
#include "shop/rules/flower_shop_vase_good_make_mgr.h"
#include "shop/rules/orders/flower_order_task_mgr.h"
#include "shop/rules/orders/market_order_task_mgr.h"
#include "tasks/rules/families/branch_task_mgr.h"

namespace posy {
namespace {

/// Adds a timer and lets it restore its run. Its name, which is part of its save key, ends in its id.
template <class Timer> Timer& AddTimer(StaticTimerParent& engine, const std::string& name, int id) {
    Timer& timer = engine.AddTimer<Timer>();
    timer.InitData(name + std::to_string(id), id);
    return timer;
}

/// Its name does not end in its id.
void AddEnergyTimer(StaticTimerParent& engine) {
    auto& timer = engine.AddTimer<EnergyAddTimer>();
    timer.InitData("EnergyAddTimer1", 1001);
    PlayerMgr::Inst().SetEnergyAddTimer(timer);
}

/// Each is handed over before it restores its run: a plot that ripened meanwhile clears its timer.
void AddLandTimers(StaticTimerParent& engine) {
    for (int number = 1; number <= CommonMgr::TotalLandItemCount; ++number) {
        const int landId = CommonMgr::FirstLandItemId + number - 1;
        auto& timer = engine.AddTimer<LandTimerItem>();
        LandItemMgr::Inst().AddLandTimer(landId, timer);
        timer.InitData("LandTimerItem" + std::to_string(number), landId);
    }
}

void AddPetExploreTimers(StaticTimerParent& engine) {
    PetExploreMgr::Inst().SetPetExploreTimer(AddTimer<PetExploreTimer>(engine, "PetExploreTimer", 1001));
}

/// Named after their team's number, not its id. Their runs go on whichever scene is shown.
void AddModelMapFindTeamTimerItems(StaticTimerParent& engine) {
    for (int number = 1; number <= ModelMapFindTeamTimer::kTeamCount; ++number) {
        auto& timer = engine.AddTimer<ModelMapFindTeamTimer>();
        timer.InitData("ModelMapFindTeamTimer" + std::to_string(number),
                       ModelMapFindTeamTimer::kFirstTeamId + number - 1);
    }
}

void AddCultivatePenTimers(StaticTimerParent& engine) {
    for (int id = PenId(1); id <= PenId(kPenCount); ++id)
        FlowerCultivateMgr::Inst().AddCultivatePenTimer(id,
                                                        AddTimer<CultivatePenTimer>(engine, "CultivatePenTimer", id));
}

void AddDeskTimers(StaticTimerParent& engine) {
    for (int tag = 1; tag <= FlowerShopSaleDeskMgr::kDeskCount; ++tag)
        AddTimer<FlowerShopDeskTimer>(engine, "FlowerShopDeskTimer", tag);
}

/// These are named after their slot, not their id.
void AddFlowerOrderTimers(StaticTimerParent& engine) {
    for (int slot = 1; slot <= FlowerOrderTaskMgr::kSlotCount; ++slot) {
        auto& timer = engine.AddTimer<TaskItemTimer>();
        FlowerOrderTaskMgr::Inst().SetTaskTimer(slot, timer);
        timer.InitData("FlowerOrderTaskItemTimer" + std::to_string(slot), FlowerOrderTaskMgr::GetTaskSaveKey(slot));
    }
}

} // namespace

// Each timer restores its saved run here, when all the managers have loaded. They tick in this order.
void CreateTimers(StaticTimerParent& engine) {
    AddLandTimers(engine);
    AddDeskTimers(engine);
    AddTimer<FlowerVaseGoodMakeTimer>(engine, "FlowerVaseGoodMakeTimer", FlowerVaseGoodMakeTimer::kTimerId);
    AddEnergyTimer(engine);
    BranchTaskMgr::Inst().SetBranchTaskTimer(
        AddTimer<TaskItemTimer>(engine, "BranchTaskItemTimer", BranchTaskMgr::GetBranchTaskSaveId()));
    AddFlowerOrderTimers(engine);
    MarketOrderTaskMgr::Inst().SetMarketOrderTaskTimer(
        AddTimer<TaskItemTimer>(engine, "MarketOrderTaskItemTimer", MarketOrderTaskMgr::GetTaskSaveId()));
    AddPetExploreTimers(engine);
    AddModelMapFindTeamTimerItems(engine);
    WanliWellMgr::Inst().OnWanliWellTimerAfterInitDataCall(AddTimer<WanliWellTimer>(engine, "WanliWellTimer", 1001));
    AddCultivatePenTimers(engine);
    ADMgr::Inst().SetAdInterstitialTimer(AddTimer<AdInterstitialTimer>(engine, "AdInterstitialTimer", 1001));
    DotDataMgr::Inst().SetGamePlayTimer(AddTimer<GamePlayTimer>(engine, "GamePlayTimer", 1001));
}

} // namespace posy

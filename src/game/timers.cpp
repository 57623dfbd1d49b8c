#include "economy/rules/energy_add_timer.h"
#include "economy/rules/player_mgr.h"
#include "economy/rules/wanli_well_mgr.h"
#include "framework/platform/ad_mgr.h"
#include "framework/platform/dot_data_mgr.h"
#include "framework/timers/static_timer_parent.h"
#include "game/assembly.h"

namespace posy {
namespace {

/// Adds a timer and lets it restore its run. Its name, which is part of its save key, ends in its id.
template <class Timer> Timer& AddTimer(StaticTimerParent& engine, const std::string& name, int id) {
    Timer& timer = engine.AddTimer<Timer>();
    timer.InitData(name + std::to_string(id), id);
    return timer;
}

/// The one timer whose name does not end in its id.
void AddEnergyTimer(StaticTimerParent& engine) {
    auto& timer = engine.AddTimer<EnergyAddTimer>();
    timer.InitData("EnergyAddTimer1", 1001);
    PlayerMgr::Inst().SetEnergyAddTimer(timer);
}

} // namespace

// Each timer restores its saved run here, when all the managers have loaded. They tick in this order.
void CreateTimers(StaticTimerParent& engine) {
    // AddLandTimers(engine);
    // AddDeskTimers(engine);
    // AddVaseGoodMakeTimers(engine);
    AddEnergyTimer(engine);
    // AddBranchTaskTimers(engine);
    // AddFlowerOrderTimers(engine);
    // AddMarketOrderTimers(engine);
    // AddPetExploreTimers(engine);
    WanliWellMgr::Inst().OnWanliWellTimerAfterInitDataCall(AddTimer<WanliWellTimer>(engine, "WanliWellTimer", 1001));
    // AddCultivatePenTimers(engine);
    ADMgr::Inst().SetAdInterstitialTimer(AddTimer<AdInterstitialTimer>(engine, "AdInterstitialTimer", 1001));
    DotDataMgr::Inst().SetGamePlayTimer(AddTimer<GamePlayTimer>(engine, "GamePlayTimer", 1001));
}

} // namespace posy

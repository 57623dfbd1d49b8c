#include "framework/timers/static_timer_parent.h"
#include "game/assembly.h"

namespace posy {

// Each timer restores its saved run here, when all the managers have loaded. They tick in this order.
void CreateTimers([[maybe_unused]] StaticTimerParent& engine) {
    // AddLandTimers(engine);
    // AddDeskTimers(engine);
    // AddVaseGoodMakeTimers(engine);
    // AddEnergyTimers(engine);
    // AddBranchTaskTimers(engine);
    // AddFlowerOrderTimers(engine);
    // AddMarketOrderTimers(engine);
    // AddPetExploreTimers(engine);
    // AddWanliWellTimers(engine);
    // AddCultivatePenTimers(engine);
    // AddAdInterstitialTimers(engine);
    // AddGamePlayTimers(engine);
}

} // namespace posy

#include "game/assembly.h"

#include "framework/app/game_hooks.h"

namespace posy {

void AssembleRules() {
    GameHooks& hooks = GameHooks::Inst();
    hooks.readTables = ReadTables;
    hooks.initManagers = InitManagers;
    hooks.createTimers = CreateTimers;
    hooks.onNewDay = OnNewDay;
}

} // namespace posy

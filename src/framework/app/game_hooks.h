#pragma once

#include "runtime/core/context.h"
#include "runtime/core/signal.h"

namespace posy {

class StaticTimerParent;

/// The points at which the framework calls into the features, which it does not know. `AssembleGame` fills them in.
struct GameHooks : Singleton<GameHooks> {
    Action readTables;
    Action initManagers;
    std::function<void(StaticTimerParent&)> createTimers;
    Action afterStartUp;
    Action onNewDay;
    /// Whether a guide step waits until no form is showing.
    std::function<bool(int guideId)> guideWaitsForForms;
};

} // namespace posy

#pragma once

#include "runtime/core/context.h"
#include "runtime/core/signal.h"

#include <string>
#include <vector>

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
    std::function<bool()> isGuiding;

    /// A rewarded video was watched to its end, for the task with this save key or for none (0).
    std::function<void(int taskSaveKey)> onVideoWatched;
    std::function<void(const std::string& productKey)> onPurchaseSuccess;
    Action onPurchaseFail;
    /// Delivers a purchase that was paid for in an earlier run. False if it is too early for that.
    std::function<bool(const std::string& productKey)> deliverMissedPurchase;

    // What the analytics ask about the garden.
    std::function<int()> countUnlockedLands;
    std::function<std::vector<int>()> unlockedFlowerStarLevels;
};

} // namespace posy

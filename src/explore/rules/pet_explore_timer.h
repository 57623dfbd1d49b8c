/*
 * Declares the saved countdown whose end clears its own run and then finishes the pet's
 * exploration.
 */
#pragma once

#include "framework/timers/saved_countdown.h"

namespace posy {

/// Times the pet's run.
class PetExploreTimer : public SavedCountdown {
public:
    PetExploreTimer() : SavedCountdown(TimerItemType::EnumPetExplore) {}

    void InitData(std::string itemName, int itemId) override;
    void OnTimeEndCall() override;
};

} // namespace posy

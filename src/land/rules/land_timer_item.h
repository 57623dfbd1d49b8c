#pragma once

#include "framework/timers/saved_countdown.h"

namespace posy {

/// Times one plot: the moment from watering to the first harvest, and the regrowth before each later one.
class LandTimerItem : public SavedCountdown {
public:
    LandTimerItem() : SavedCountdown(TimerItemType::EnumLand) {}

    void InitData(std::string itemName, int landId) override;
    void OnTimeEndCall() override;
    /// Starts the first growth. It is too short to be saved.
    void OnLandPlantBeWaterCall();

private:
    void OnTick() override;
};

} // namespace posy

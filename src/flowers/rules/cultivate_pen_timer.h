#pragma once

#include "framework/timers/saved_countdown.h"

namespace posy {

/// Times the batch in one greenhouse pen.
class CultivatePenTimer : public SavedCountdown {
public:
    CultivatePenTimer() : SavedCountdown(TimerItemType::EnumCultivatePen) {}

    void InitData(std::string itemName, int itemId) override;
    void OnTimeEndCall() override;

private:
    void OnTick() override;
};

} // namespace posy

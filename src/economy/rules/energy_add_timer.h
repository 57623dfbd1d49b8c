#pragma once

#include "economy/rules/refill_timer.h"

namespace posy {

/// Regenerates the player's energy while it is below the maximum, at the pace of the player's level.
class EnergyAddTimer : public RefillTimer {
public:
    EnergyAddTimer() : RefillTimer(TimerItemType::EnumEnergyAdd) {}

    void InitData(std::string itemName, int itemId) override;
    void OnTimeUpdate(float passTime) override;
    /// Starts when the energy has fallen below the maximum, and stops when it has reached it.
    void OnEnergyChangeCall();

private:
    int IntervalSeconds() const override;
    int Room() const override;
    void Credit(int units) override;
    double CarriedOver(double seconds) const override;
};

} // namespace posy

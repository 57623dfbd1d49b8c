/*
 * Keeps the energy countdown going from two sides: the ticks of the base timer, passed on as a
 * signal of `PlayerMgr`, and changes of the energy count, which start or stop the interval. Both
 * sides go by `Room`, so `PlayerMgr` must have its maximum loaded, and `ItemMgr` its counts,
 * before `InitData` runs.
 */
#include "economy/rules/energy_add_timer.h"

#include "economy/rules/player_lv_up_config_mgr.h"
#include "economy/rules/player_mgr.h"

#include <cmath>

namespace posy {

void EnergyAddTimer::InitData(std::string itemName, int itemId) {
    RefillTimer::InitData(std::move(itemName), itemId);
    // Room is negative when a gain went past the maximum: 30 of 25 gives -5.
    if (Room() <= 0)
        StopInterval();
    else if (!IsTimerUpdateRun())
        StartInterval();
}

void EnergyAddTimer::OnTimeUpdate(float passTime) {
    RefillTimer::OnTimeUpdate(passTime);
    PlayerMgr::Inst().energyCountdownChanged(GetTimerCurTimeIntCount());
}

void EnergyAddTimer::OnEnergyChangeCall() {
    const bool isFull = Room() <= 0;
    // Both branches test the running state, so going from 3 to 4 of 25 does not restart a running
    // interval.
    if (isFull && IsTimerUpdateRun()) {
        StopInterval();
        PlayerMgr::Inst().energyCountdownChanged(0);
    } else if (!isFull && !IsTimerUpdateRun()) {
        StartInterval();
    }
}

int EnergyAddTimer::IntervalSeconds() const {
    return PlayerLvUpConfigMgr::Inst().NeedLv(PlayerMgr::Inst().PlayerLv()).EnergyAddDisTime;
}

int EnergyAddTimer::Room() const {
    return PlayerMgr::Inst().MaxEnergyNum() - PlayerMgr::Inst().GetPlayerEnergyCount();
}

void EnergyAddTimer::Credit(int units) {
    PlayerMgr::Inst().AddPlayerEnergyCount(units, true);
}

double EnergyAddTimer::CarriedOver(double seconds) const {
    // Drops the fraction: 2.7 seconds become 2.
    return std::floor(seconds);
}

} // namespace posy

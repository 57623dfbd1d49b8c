#pragma once

#include "economy/rules/refill_timer.h"
#include "runtime/core/context.h"
#include "runtime/core/signal.h"

namespace posy {

/// Drips one energy a minute into the wishing well. A start-up credits every minute that passed while the game was
/// closed, but a return from the background ends only the minute that was running: it gives one energy and the next
/// minute starts then.
class WanliWellTimer : public RefillTimer {
public:
    WanliWellTimer() : RefillTimer(TimerItemType::EnumWanliWell) {}

    void OnTimeUpdate(float passTime) override;

private:
    void OnTick() override;
    int IntervalSeconds() const override;
    int Room() const override;
    void Credit(int units) override;
};

/// The wishing well, which gathers energy up to a cap for the player to collect. A new one is full.
class WanliWellMgr : public Singleton<WanliWellMgr> {
public:
    void InitData();
    /// Takes the timer once it has restored itself, and starts it if the well is open and has room.
    void OnWanliWellTimerAfterInitDataCall(WanliWellTimer& timer);
    void OnSystemWanliWellOpenCall();
    /// Moves all that is stored to the player, and returns how much that was.
    int OnWanliWellBtnGetClickCall();
    /// Stores more, up to the cap.
    void OnWanliWellTimerInitAddEnergy(int add);

    int GetWanliWellLv() const { return m_nWanliWellLv; }
    int GetHaveDoneEnergyNum() const { return m_nHaveDoneEnergyNum; }
    int GetMaxEnergyNum() const { return m_nMaxEnergyNum; }
    int Room() const { return m_nMaxEnergyNum - m_nHaveDoneEnergyNum; }
    /// The seconds to the next energy; 0 while the well is idle.
    int GetLastTime() const;

    /// 1 once the guide to the well has been started.
    int GetSprogGuideDoneState() const { return m_bSprogGuideDoneState; }
    void SetSprogGuideDoneState(int state);

    /// The stored energy changed, or the well opened.
    Signal<> dataChanged;
    /// The seconds to the next energy, at each tick.
    Signal<int> countdownChanged;

private:
    void StartIfIdle() const;
    void SetStored(int energy);
    void SaveWanliWellSaveData() const;

    int m_nWanliWellLv = 1;
    int m_nHaveDoneEnergyNum = 0;
    int m_nMaxEnergyNum = 0;
    int m_bSprogGuideDoneState = 0;
    Ref<WanliWellTimer> m_pWanliWellTimer;
};

} // namespace posy

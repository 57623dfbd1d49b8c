#pragma once

#include "framework/data/day_stamp.h"
#include "framework/platform/adjust_dot_mgr.h"
#include "framework/timers/base_timer_item.h"
#include "runtime/core/context.h"

namespace posy {

/// Measures the play time of this run, one step at a time. It is not saved.
class GamePlayTimer : public BaseTimerItem {
public:
    GamePlayTimer() : BaseTimerItem(TimerItemType::EnumGamePlay) {}

    void StartPlay(int timeNum) { StartCount(timeNum); }
    void OnTimeEndCall() override;
};

/// Where the features report what happened. It counts starts, play time and each day's deeds; the events that need
/// no counting are those of `AdjustDotMgr`.
class DotDataMgr : public Singleton<DotDataMgr>, public AdjustDotMgr {
public:
    void InitData();
    void SetGamePlayTimer(GamePlayTimer& timer) { m_pGamePlayTimer = timer; }
    /// Counts a start of the game, and starts measuring play time. Call it once in a run, after start-up.
    void OnGameStartClickCall();
    void ResetSaveDataOnNewDay();
    void OnGamePlayTimerEndCall();

    // Counted by the day.
    void OnSubmitFlowerOrderCall() const;
    void OnCultivateSeedlingHarvestCall() const;
    void OnLandPlantCall() const;
    void OnMarketOrderSubmitCall() const;
    void OnVaseGoodMakeSucCall() const;
    void OnVaseGoodOrderSubmitCall() const;
    void OnGetPetExploreRewardCall() const;

    // These look at the garden, so report them after the change is recorded.
    void OnLandUnlockCall() const;
    void OnFlowerUnlockCall() const;
    void OnFlowerStarUpCall(int starLv) const;

private:
    void BeginLoginDay();
    void CountLogin();
    void StartPlayTimeStep() const;

    int m_nLoginDays = 0;
    int m_nLoginTimes = 0;
    DayStamp m_pGameStartTime;
    Ref<GamePlayTimer> m_pGamePlayTimer;
    int m_nGamePlayLastTimeTag = 0;
};

} // namespace posy

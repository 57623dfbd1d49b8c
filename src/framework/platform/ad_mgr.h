#pragma once

#include "framework/timers/base_timer_item.h"
#include "runtime/core/context.h"

namespace posy {

/// The wait between advertisements. It is not saved.
class AdInterstitialTimer : public BaseTimerItem {
public:
    AdInterstitialTimer() : BaseTimerItem(TimerItemType::EnumAdInterstitial) {}

    void StartTimeRun(int disTime) { StartCount(disTime); }
    void StopTimeRun() { StopCount(); }
};

/// Paces the interstitials: none during a guide, and none soon after another advertisement.
class ADMgr : public Singleton<ADMgr> {
public:
    void SetAdInterstitialTimer(AdInterstitialTimer& timer) { m_pAdInterstitialTimer = timer; }

    /// Offers one: it shows only if the time is right.
    void ShowInterstitial();
    /// A rewarded video has started.
    void OnShowVideoCall();
    /// Ends the wait now, as its running out would.
    void OnAdInterstitialTimerEndCall();

private:
    bool IsCoolingDown() const;
    void StartCoolDown(int minSeconds, int maxSeconds);

    Ref<AdInterstitialTimer> m_pAdInterstitialTimer;
};

} // namespace posy

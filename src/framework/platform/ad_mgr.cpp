/*
 * Lets an interstitial through when no wait is running and no guide is active, then starts a wait
 * of random length. The timer's running state is the only record of the wait, so without a timer
 * nothing is held back by it.
 */
#include "framework/platform/ad_mgr.h"

#include "framework/app/game_hooks.h"
#include "framework/platform/dot_data_mgr.h"
#include "framework/platform/sdk_manger.h"
#include "runtime/core/random.h"

namespace posy {

void ADMgr::ShowInterstitial() {
    const auto& isGuiding = GameHooks::Inst().isGuiding;
    if (IsCoolingDown() || (isGuiding && isGuiding()))
        return;
    SdkManger::Inst().ShowInterstitial("main");
    StartCoolDown(240, 480);
    DotDataMgr::Inst().OnShowAdInterstitial();
}

void ADMgr::OnShowVideoCall() {
    // A wait already running is kept, so a video never cuts a longer one short.
    if (!IsCoolingDown())
        StartCoolDown(50, 100);
}

void ADMgr::OnAdInterstitialTimerEndCall() {
    if (m_pAdInterstitialTimer)
        m_pAdInterstitialTimer->StopTimeRun();
}

bool ADMgr::IsCoolingDown() const {
    return m_pAdInterstitialTimer && m_pAdInterstitialTimer->IsTimerUpdateRun();
}

void ADMgr::StartCoolDown(int minSeconds, int maxSeconds) {
    if (m_pAdInterstitialTimer)
        m_pAdInterstitialTimer->StartTimeRun(RandomRange(minSeconds, maxSeconds));
}

} // namespace posy

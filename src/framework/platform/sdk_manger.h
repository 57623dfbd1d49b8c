#pragma once

#include "runtime/core/context.h"
#include "runtime/host/host.h"

#include <functional>
#include <string>

namespace posy {

/// The game's one link to the phone around it: videos, purchases, attribution events and a few pages.
/// On a desktop every video counts as watched at once, every purchase fails, and the rest does nothing.
class SdkManger : public Singleton<SdkManger> {
public:
    /// The scene object to which the host addresses its messages.
    static constexpr char kObjectName[] = "sdkMangerObj";

    // What a video's callback is told.
    static constexpr int kVideoWatched = 0;
    static constexpr int kVideoNotWatched = 1;
    static constexpr int kVideoTimedOut = 2;
    using VideoCallback = std::function<void(int answer)>;

    /// Starts listening to the host.
    void InitData();

    bool hasVideo() const;
    /// `taskSaveKey` is that of the task which the video serves, or 0. A video still pending is forgotten.
    /// The answer may come after the caller is gone: wrap `callback` with `WhileAlive`.
    void ShowVideo(int taskSaveKey, const std::string& ad, VideoCallback callback);
    /// Polls for the pending video's answer, for a host that sends none.
    void CheckADState();

    /// Features go through `ADMgr`, which paces these.
    void ShowInterstitial(const std::string& ad) const { Call("showInterstitial", {ad}); }
    void hasInterstitial(const std::string& ad) const { Call("hasInterstitial", {ad}); }
    void ShowBanner() const { Call("showBanner"); }
    void HideBanner() const { Call("hideBanner"); }

    /// The answer comes in a later frame, through `GameHooks`.
    void purchaseItem(const std::string& itemKey) const;
    /// Asks, once in a run, for purchases that were paid for and never delivered.
    void queryPurchaseApp();

    /// Sends the event of this row of the attribution table, if there is one.
    void AdjustEventData(int id) const;
    void CallKUVAndroid(const std::string& eventName, const std::string& message, bool isUserAttribute,
                        bool isFirstUserType, bool isFirstUserTypeAdd) const;

    void StartPrivacyPolicy() const { Call("StartPrivacyPolicy"); }
    void StartTermsUse() const { Call("StartTermsUse"); }
    void RateGame() const { Call("RateGame"); }
    void gotoEmail() const { Call("gotoEmail"); }
    /// Hands the back key to the host, which decides what follows.
    void exitGame() const { Call("onBackPressed"); }
    void SetVibrate(int combo) const;
    std::string GetAndroidLanguage() const;

private:
    static void Call(std::string method, std::vector<HostValue> arguments = {});

    void OnMessage(const HostMessage& message);
    void onRewardedCb(std::string_view answer);
    void PollVideoAnswer(int pollsLeft);
    void LouDanCall(const std::string& sku);

    bool m_bHaveDoLouDan = false;
    VideoCallback showVideoCallCb;
    int m_nShowVideoTaskSaveKey = 0;
};

} // namespace posy

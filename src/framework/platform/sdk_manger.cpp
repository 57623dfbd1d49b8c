/*
 * Sends the game's requests to the host by method name and routes the host's messages back to the
 * game. `InitData` must run first for those messages to arrive. One video can be pending at a
 * time: `ShowVideo` stores its callback, and either a message or the polling takes it out and
 * calls it. Where there is no bridge, videos and purchases are answered here instead.
 */
#include "framework/platform/sdk_manger.h"

#include "framework/app/game_hooks.h"
#include "framework/app/ui_mgr.h"
#include "framework/audio/audio_manager.h"
#include "framework/platform/ad_mgr.h"
#include "framework/platform/analytics_config.h"
#include "runtime/anim/tween.h"
#include "runtime/core/log.h"

namespace posy {
namespace {

constexpr float kRetrySeconds = 0.5f;
constexpr int kMaxVideoPolls = 101;

Host& TheHost() {
    return Context::Env().host;
}

/// `fallback` is the answer where there is no bridge.
template <class T> T Ask(std::string method, T fallback) {
    // `T` must be the very type that the answer holds, since `std::get` does not convert.
    return std::get<T>(TheHost().Call({std::move(method), {}}, std::move(fallback)));
}

/// The music gives way to a video, which only a phone shows.
void BGAudioStateIsPlay(bool isPlay) {
    if (!TheHost().HasBridge())
        return;
    if (isPlay)
        AudioManager::Inst().ResumeMusic();
    else
        AudioManager::Inst().StopMusic();
}

} // namespace

void SdkManger::InitData() {
    TheHost().received.Add(*this, [this](const HostMessage& message) { OnMessage(message); });
}

void SdkManger::Call(std::string method, std::vector<HostValue> arguments) {
    TheHost().Call({std::move(method), std::move(arguments)}, {});
}

void SdkManger::OnMessage(const HostMessage& message) {
    // Other objects' messages pass through the same signal and are ignored.
    if (message.object != kObjectName)
        return;
    if (message.method == "onRewardedCb")
        onRewardedCb(message.argument);
    else if (message.method == "PurchaseSuccess")
        CallIfSet(GameHooks::Inst().onPurchaseSuccess, message.argument);
    else if (message.method == "PurchaseFail")
        CallIfSet(GameHooks::Inst().onPurchaseFail);
    else if (message.method == "LouDanCall")
        LouDanCall(message.argument);
    else
        LogWarning("The host sent an unknown message: {}", message.method);
}

bool SdkManger::hasVideo() const {
    // A phone that does not answer has no video to show.
    return !TheHost().HasBridge() || Ask("hasVideo", false);
}

void SdkManger::ShowVideo(int taskSaveKey, const std::string& ad, VideoCallback callback) {
    // Stored before anything is asked, because without a bridge the answer comes within this very
    // call.
    showVideoCallCb = std::move(callback);
    m_nShowVideoTaskSaveKey = taskSaveKey;
    if (!TheHost().HasBridge()) {
        onRewardedCb("0");
        return;
    }
    BGAudioStateIsPlay(false);
    // Starts a wait in `ADMgr`, so that no interstitial follows close on the video.
    ADMgr::Inst().OnShowVideoCall();
    Call("showVideo", {ad});
}

void SdkManger::onRewardedCb(std::string_view answer) {
    BGAudioStateIsPlay(true);
    // Both are taken first, since the callback may start the next video.
    const VideoCallback callback = std::exchange(showVideoCallCb, nullptr);
    const int taskSaveKey = m_nShowVideoTaskSaveKey;
    // The exchange above emptied the stored callback, so a repeated answer stops here and cannot
    // reward twice.
    if (!callback)
        return;
    // An answer other than "0" or "1" still restarts the music and uses up the callback, but calls
    // nothing.
    if (answer == "0") {
        callback(kVideoWatched);
        CallIfSet(GameHooks::Inst().onVideoWatched, taskSaveKey);
    } else if (answer == "1") {
        callback(kVideoNotWatched);
    }
}

void SdkManger::CheckADState() {
    // 101 polls, half a second apart, give the host about 50 seconds to answer.
    PollVideoAnswer(kMaxVideoPolls);
}

void SdkManger::PollVideoAnswer(int pollsLeft) {
    Delay(*this, kRetrySeconds, [this, pollsLeft] {
        // The fallback -1 stands for no answer yet. Polling goes on while both states are
        // negative; one that is not ends it. A rewarded state of 1 means watched, whatever the
        // closed state says.
        const int rewarded = Ask("getAdRewardedState", -1);
        const int closed = Ask("getAdClosedState", -1);
        int answer = rewarded == 1 ? kVideoWatched : kVideoNotWatched;
        if (rewarded < 0 && closed < 0) {
            // Each poll schedules the next with one fewer left. The poll that runs with 1 left is
            // the last, and reports a timeout.
            if (pollsLeft > 1)
                return PollVideoAnswer(pollsLeft - 1);
            LogError("广告逻辑异常");
            answer = kVideoTimedOut;
        }
        BGAudioStateIsPlay(true);
        // The callback is taken out before it runs, so it may call `ShowVideo` without its new
        // callback being wiped.
        CallIfSet(std::exchange(showVideoCallCb, nullptr), answer);
    });
}

void SdkManger::purchaseItem(const std::string& itemKey) const {
    if (itemKey.empty())
        LogError("purchase type error： ");
    else if (TheHost().HasBridge())
        Call("purchase", {itemKey});
    else
        TheHost().Post({kObjectName, "PurchaseFail", "no store"});
}

void SdkManger::queryPurchaseApp() {
    // The flag is set by the first call, whatever comes of it, so later calls do nothing.
    if (!std::exchange(m_bHaveDoLouDan, true))
        Call("queryPurchaseApp");
}

void SdkManger::LouDanCall(const std::string& sku) {
    const auto& deliver = GameHooks::Inst().deliverMissedPurchase;
    // Tried again every half second, without limit, until the hook is set and accepts the
    // purchase. A hook that keeps returning false keeps this going.
    if (!deliver || !deliver(sku))
        Delay(*this, kRetrySeconds, [this, sku] { LouDanCall(sku); });
}

void SdkManger::AdjustEventData(int id) const {
    const AdjustData* event = AdjustConfigMgr::Inst().GetAdjustDataById(id);
    if (!event || event->Token.empty())
        return;
    // Revenue is sent as text in whole currency units: 499 becomes "4.99". Dividing by 100.0 and
    // not 100 keeps the fraction.
    if (event->IseventTrack == 0)
        Call("Adjust_TrackEventToken", {event->Token});
    else
        Call("Adjust_TrackRevenue", {event->Token, fmt::format("{}", event->Recharge / 100.0)});
}

void SdkManger::CallKUVAndroid(const std::string& eventName, const std::string& message, bool isUserAttribute,
                               bool isFirstUserType, bool isFirstUserTypeAdd) const {
    if (eventName.empty())
        return;
    // The two first-user flags go out with user attributes only; plain events leave them out.
    if (isUserAttribute)
        Call("KUV_TrackUser", {eventName, message, isFirstUserType, isFirstUserTypeAdd});
    else
        Call("KUV_TrackEvents", {eventName, message});
}

void SdkManger::SetVibrate(int combo) const {
    if (UIMgr::Inst().GetGameMobileShakeState() == 1)
        Call("SetVibrator", {std::to_string(combo)});
}

std::string SdkManger::GetAndroidLanguage() const {
    return Ask<std::string>("GetLanguage", "zh_CN");
}

} // namespace posy

/*
 * Wraps `SdkManger::ShowVideo` and turns its answer into a callback, a toast or both. The
 * callbacks are copied into the handler, because the answer may arrive after this function has
 * returned.
 */
#include "framework/platform/rewarded_video.h"

#include "framework/data/language.h"
#include "framework/platform/sdk_manger.h"
#include "framework/ui/toast.h"

namespace posy {
namespace {

constexpr int kNoVideoText = 2018013;
constexpr int kNotWatchedText = 2018014;

} // namespace

bool ShowRewardedVideo(Action onWatched, int taskSaveKey, Action onNotWatched, std::function<bool()> isAsking,
                       LateRefusal late) {
    // Here neither callback runs; the caller learns of it from the return value.
    if (!SdkManger::Inst().hasVideo()) {
        ShowToast(Tr(kNoVideoText));
        return false;
    }
    SdkManger::Inst().ShowVideo(taskSaveKey, "", [onWatched, onNotWatched, isAsking, late](int answer) {
        // A timed-out answer matches neither branch, so it passes without toast or callback.
        if (answer == SdkManger::kVideoWatched) {
            // `isAsking` is not consulted here: a watched video counts even if the asker has moved
            // on.
            CallIfSet(onWatched);
        } else if (answer == SdkManger::kVideoNotWatched) {
            const bool stillAsked = !isAsking || isAsking();
            if (stillAsked || late == LateRefusal::Told)
                ShowToast(Tr(kNotWatchedText));
            if (stillAsked)
                CallIfSet(onNotWatched);
        }
    });
    return true;
}

} // namespace posy

#include "framework/platform/rewarded_video.h"

#include "framework/data/language.h"
#include "framework/platform/sdk_manger.h"
#include "framework/ui/toast.h"

namespace posy {
namespace {

constexpr int kNoVideoText = 2018013;
constexpr int kNotWatchedText = 2018014;

} // namespace

void ShowRewardedVideo(Action onWatched, int taskSaveKey) {
    if (!SdkManger::Inst().hasVideo()) {
        ShowToast(Tr(kNoVideoText));
        return;
    }
    SdkManger::Inst().ShowVideo(taskSaveKey, "", [onWatched = std::move(onWatched)](int answer) {
        if (answer == SdkManger::kVideoWatched)
            onWatched();
        else if (answer == SdkManger::kVideoNotWatched)
            ShowToast(Tr(kNotWatchedText));
    });
}

} // namespace posy

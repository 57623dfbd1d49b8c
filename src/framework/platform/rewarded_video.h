#pragma once

#include "runtime/core/signal.h"

namespace posy {

/// Shows a rewarded video, and calls `onWatched` if the player sees it through; otherwise a toast says why not.
/// The answer may come much later. `taskSaveKey` is that of the task which the video serves.
/// Returns whether there was a video to show.
bool ShowRewardedVideo(Action onWatched, int taskSaveKey = 0, Action onNotWatched = {});

} // namespace posy

#pragma once

#include "runtime/core/signal.h"

namespace posy {

/// Shows a rewarded video, and calls `onWatched` if the player sees it through; otherwise a toast says why not.
/// The answer may come much later. `taskSaveKey` is that of the task which the video serves. `isAsking`, if set, says
/// whether whoever asked still waits: once it has stopped, a video that was not watched is only told, and changes
/// nothing, such as the offer of the next popup of the same form. Returns whether there was a video to show.
bool ShowRewardedVideo(Action onWatched, int taskSaveKey = 0, Action onNotWatched = {},
                       std::function<bool()> isAsking = {});

} // namespace posy

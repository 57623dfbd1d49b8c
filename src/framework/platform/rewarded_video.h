#pragma once

#include "runtime/core/signal.h"

namespace posy {

/// What becomes of the news that a video was not watched, once whoever asked for it has stopped waiting.
enum class LateRefusal {
    Told,   ///< The toast still says so.
    Silent, ///< Nothing at all: the asker has moved on, and the player with it.
};

/// Shows a rewarded video, and calls `onWatched` if the player sees it through; otherwise a toast says why not.
/// The answer may come much later. `taskSaveKey` is that of the task which the video serves. `isAsking`, if set, says
/// whether whoever asked still waits: once it has stopped, a video that was not watched changes nothing, such as the
/// offer of the next popup of the same form, and is told or not as `late` says. Returns whether there was a video to
/// show.
bool ShowRewardedVideo(Action onWatched, int taskSaveKey = 0, Action onNotWatched = {},
                       std::function<bool()> isAsking = {}, LateRefusal late = LateRefusal::Told);

} // namespace posy

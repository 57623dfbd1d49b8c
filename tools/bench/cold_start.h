#pragma once

#include <string_view>

namespace posy {

/// With this alone on its command line, `bench` is the desktop game. `ColdStart` starts it so.
inline constexpr std::string_view kFirstFrameOption = "--first-frame";

/// Plays the desktop game until it has shown one frame, and then prints a line.
int PlayFirstFrame();

} // namespace posy

#pragma once

#include "runtime/host/desktop_language.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace posy {

class Host;

struct DesktopApp {
    std::string title;
    std::string folder; ///< The name of its folder in the user's data folder, which holds the save file.
    std::string iconSprite;
    /// Called once in the new context, to load the first scene.
    std::function<void()> start;
    /// A phone's bridge, such as a `JniHost`. A desktop has none.
    Host* host = nullptr;
    /// What the box of a start that is refused says, in `language`, the system's: the player's own choice is in the
    /// save, which it may not read. "" for the refusal's own words, which are English.
    std::function<std::string(const std::exception& refusal, std::string_view language)> toldInABox;
};

/// Plays the game in a window until it is closed, and returns the exit status of the process.
int RunDesktopGame(const DesktopApp& app);

} // namespace posy

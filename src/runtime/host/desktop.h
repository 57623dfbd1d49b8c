#pragma once

#include <functional>
#include <string>

namespace posy {

struct DesktopApp {
    std::string title;
    std::string folder; ///< The name of its folder in the user's data folder, which holds the save file.
    std::string iconSprite;
    /// Called once in the new context, to load the first scene.
    std::function<void()> start;
};

/// Plays the game in a window until it is closed, and returns the exit status of the process.
int RunDesktopGame(const DesktopApp& app);

} // namespace posy

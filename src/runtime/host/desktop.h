#pragma once

#include <functional>
#include <string>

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
};

/// Plays the game in a window until it is closed, and returns the exit status of the process.
int RunDesktopGame(const DesktopApp& app);

} // namespace posy

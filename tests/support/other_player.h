#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>

namespace posy {

/// Runs `play` in a child process as a player who is not root, so that file modes hold as they do on a player's
/// machine, and returns whether it ended with no failed expectation. Where the tests do not run as root, the child
/// keeps their own user.
bool PassesAsPlayer(const std::function<void()>& play);
/// The same, left running: returns the child, for the caller to end and wait for.
pid_t StartAsPlayer(const std::function<void()>& play);

/// Gives the folder, and all in it, to the player whom `PassesAsPlayer` plays as.
void GiveToPlayer(const std::filesystem::path& folder);

} // namespace posy

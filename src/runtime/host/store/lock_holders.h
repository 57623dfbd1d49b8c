#pragma once

#include <string_view>

namespace posy {

// Who holds a lock that this process could not take, as the system itself tells it: nothing that the holder, or
// anyone else, does can hold the asking up or answer for the system. Anyone can take a lock that they can reach, so
// only a holder of this user's is a copy of the player's game; one that the system does not show is taken for another.

/// Whether a socket of this user's is bound to the name in the abstract namespace.
bool IsNameHeldByThisUser(std::string_view name);

/// Whether a process of this user's holds a lock (`flock`) on the open file.
bool IsFileLockedByThisUser(int file);

} // namespace posy

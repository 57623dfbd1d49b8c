#pragma once

#include <filesystem>

namespace posy {

/// Lets a bot play from an empty save to the last level and the last main task, and checks the pacing and the memory;
/// then lets a wasteful one show that there is always a way on. Unless `savesFolder` is empty, "middle.inc" and
/// "late.inc" are written to it on the way. Returns whether all was well.
bool RunPlayer(int seed, const std::filesystem::path& savesFolder);

} // namespace posy

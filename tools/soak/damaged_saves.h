#pragma once

#include <filesystem>

namespace posy {

/// Damages each entry of the save that a script sets up, in each of several ways, and starts the game on it.
/// With a `filter`, only the entries whose keys hold it.
bool RunDamagedSaves(const std::filesystem::path& save, std::string_view filter);

} // namespace posy

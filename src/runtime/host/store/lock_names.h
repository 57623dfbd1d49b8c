#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace posy {

/// The names of a save's lock: one for each folder above the save that stands, nearest first, a digest of the
/// folder's identity on the disk and of the way from it down to the save. Every spelling of a folder (a link, a bind
/// mount) names it alike from where the spellings meet, and a folder made again in the place of a deleted one names
/// itself anew, while those above it still stand and name themselves as before.
std::vector<std::uint64_t> LockNamesOf(const std::filesystem::path& save);

/// The name of a socket in the abstract namespace that stands for a name of the lock, without its leading zero.
std::string SocketNameOf(std::uint64_t name);

} // namespace posy

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace posy {

// A write-ahead log holds only changes, and beside another file, even an older copy of ours, it makes a file that
// passes every check with some entries of each. So the lock file notes which file the log was written beside: a log
// whose file has changed since, and not by a checkpoint of ours, was left beside another file.

/// The lock file's note while a checkpoint may have changed the file: the log beside it then belongs with it.
inline constexpr std::string_view kCheckpointing = "checkpointing";

/// The file at the path as it last changed. Its size and time of change, and not where it is on the disk, so that a
/// folder copied whole after a crash, times and all, still plays its log. Empty where nothing is at the path.
std::string IdentityNote(const std::filesystem::path& file);

/// Whether a write-ahead log beside `file` was written beside it, by what the lock file noted.
bool IsWriteAheadLogOf(std::string_view note, const std::filesystem::path& file);

} // namespace posy

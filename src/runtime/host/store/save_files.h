#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace posy {

/// What SQLite would play back into a file when it opens it: the log of a crashed write.
inline constexpr std::array<std::string_view, 2> kLogs = {"-wal", "-journal"};
/// Beside a file that is moved aside, all that belongs with it.
inline const std::vector<std::string_view> kCompanions = {"-wal", "-journal", "-shm"};
inline const std::vector<std::string_view> kWriteAheadLog = {"-wal", "-shm"};

/// Whether anything is at the path, a link to nothing included.
bool Exists(const std::filesystem::path& path);
/// The bytes of a file. Throws `StoreUnavailable` when it cannot be read.
std::string Contents(const std::filesystem::path& file);
/// Where SQLite keeps the logs of a file: beside the file that a link leads to.
std::filesystem::path LogsBase(const std::filesystem::path& file);
/// The logs that lie beside `base`, of those in `kLogs`.
std::vector<std::string_view> LogsBeside(const std::filesystem::path& base);

/// Makes each folder of the path that is missing, for the player alone. Throws `StoreUnavailable`, naming the folder
/// that could not be made.
void MakeFolders(const std::filesystem::path& folder);

} // namespace posy

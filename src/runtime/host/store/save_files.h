#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace posy {

/// What SQLite would play back into a file when it opens it: the log of a crashed write.
inline constexpr std::array<std::string_view, 2> kLogs = {"-wal", "-journal"};
/// Beside a file that is moved aside, all that belongs with it.
inline const std::vector<std::string_view> kCompanions = {"-wal", "-journal", "-shm"};
/// How much the longest of them adds to the file's name.
inline constexpr std::size_t kLongestCompanion = std::string_view("-journal").size();

// What each file that the store makes beside the save adds to the save's name. A file set aside adds its number too.
inline constexpr std::string_view kNewFile = ".new";
inline constexpr std::string_view kLockFile = ".lock";
inline constexpr std::string_view kSetAsideFile = ".damaged-";
/// The most that any of them adds, with its companions, so that a save's path leaves room for every one: SQLite opens
/// no file whose path with a companion added is longer than it allows, and the player's own SQLite may open a file set
/// aside under any number.
inline constexpr std::size_t kLongestBesideTheSave =
    std::max({kNewFile.size(), kLockFile.size(), kSetAsideFile.size() + std::numeric_limits<int>::digits10 + 1}) +
    kLongestCompanion;

/// The longest log of ours. The store plays its write-ahead log into the file once it passes 4 MB, so only the one
/// write after that can take it further, and no write of a save comes near this.
inline constexpr std::uintmax_t kLongestLogOfOurs = 64 << 20;

/// Whether anything is at the path, a link to nothing included.
bool Exists(const std::filesystem::path& path);
/// The bytes of a regular file, of which there may be no more than `limit`. Never waits for a writer. Throws
/// `StoreUnavailable`, naming the file, when it is no regular file, is longer, or cannot be read.
std::string Contents(const std::filesystem::path& file,
                     std::uintmax_t limit = std::numeric_limits<std::uintmax_t>::max());
/// Whether the path holds a file of its own, not a link nor anything else.
bool IsOwnFile(const std::filesystem::path& path);
/// Where SQLite keeps the logs of a file: beside the file that a link leads to.
std::filesystem::path LogsBase(const std::filesystem::path& file);

/// The path with the links among its folders resolved, as the system follows them, and its own name as it is. SQLite,
/// asked not to follow a link, refuses a path with a link anywhere in it; only the last name is the store's to refuse.
std::filesystem::path InItsResolvedFolder(const std::filesystem::path& path);
/// Makes an empty file at the path for the player alone, where nothing is there yet: SQLite would make it as the
/// umask leaves it, and gives its journal and log the file's own mode. Does nothing where it cannot.
void MakeForThePlayerAlone(const std::filesystem::path& file);

/// Makes each folder of the path that is missing, for the player alone. Throws `StoreUnavailable`, naming the folder
/// that could not be made.
void MakeFolders(const std::filesystem::path& folder);

} // namespace posy

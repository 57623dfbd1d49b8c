#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace posy {

/// Judges the file at the path before SQLite opens it there, as SQLite would play a log into it. A file with a log is
/// our own after a crash when the two make a sound file of ours; otherwise the file alone is judged, and a log that
/// does not belong with it is moved aside. `note` is what the lock file noted of the file beside the write-ahead log.
/// Returns why the file cannot be used, if it cannot; throws `StoreUnavailable` when it cannot be read at all.
std::optional<std::string> JudgeSaveFile(const std::filesystem::path& file, std::string_view note);

/// Whether the file has the game's tables. Another program's file, or ours changed by hand, would fail every write or
/// quietly lose entries, and throws a damage `SqlError`. A file with no tables yet is a new one.
bool HasOurTables(sqlite3* database);
void MakeOurTables(sqlite3* database);

} // namespace posy

#pragma once

#include "runtime/host/store/statement.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace posy {

/// Judges the file at the path before SQLite opens it there, as SQLite would play a log into it. A file with logs is
/// our own after a crash when the two make a sound file of ours and the logs continue from the file as it is (see
/// `LogsContinue`); otherwise the file alone is judged, and logs that do not belong with it are moved aside, to
/// `logsSetAside`, as are logs that lie beside no file. What is no log of ours is moved aside first. `note` is what the
/// lock file held when it was taken.
/// Returns why the file cannot be used, if it cannot; throws `StoreUnavailable` when it cannot be read at all.
std::optional<std::string> JudgeSaveFile(const std::filesystem::path& file, std::string_view note,
                                         std::optional<std::filesystem::path>* logsSetAside = nullptr);

/// Whether the file has the game's tables, or those of an earlier version, or those of a new file put in place. Another
/// program's file, or ours changed by hand, would fail every write or quietly lose entries, and throws a damage
/// `SqlError`. A file with no tables yet is a new one.
bool HasOurTables(sqlite3* database);
/// Makes those of the game's tables that the file lacks: all in a new file, the generation in one of an earlier
/// version, and the columns of its states in one of the version before. A new file put in place loses the table of
/// what it replaced, which was for a start that found it beside the save.
void MakeOurTables(sqlite3* database);
/// Makes, within the transaction under way, all of the game's tables in a new file that is to replace the save, and
/// the one in which it notes what it replaces.
void CreateNewFileTables(sqlite3* database);
/// Whether the open file is sound and of ours, with a generation, as every file that the store makes is. Throws
/// `SqlError` where it cannot be read for another reason than damage.
bool IsWholeSave(sqlite3* database);
/// Whether the file as it is on the disk, with no log played, is a sound save of ours. Never throws.
bool IsWholeSaveOnTheDisk(const std::filesystem::path& file);
/// Opens the file to be read as it is on the disk, ignoring any log beside it and writing nothing anywhere; a link at
/// its own name is refused unless `followLink`, and links among its folders are followed. Throws `SqlError`.
Connection AsItIsOnTheDisk(const std::filesystem::path& file, bool followLink = true);

} // namespace posy

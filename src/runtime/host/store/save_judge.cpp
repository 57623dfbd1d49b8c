#include "runtime/host/store/save_judge.h"

#include "runtime/host/store/companions.h"
#include "runtime/host/store/log_note.h"
#include "runtime/host/store/private_copy.h"
#include "runtime/host/store/save_files.h"
#include "runtime/host/store/set_aside.h"
#include "runtime/host/store/statement.h"
#include "runtime/host/store/store_unavailable.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace posy {
namespace {

/// How this game makes its tables, as SQLite keeps the statements, in the order of their names. The generation's is
/// as SQLite leaves it once the columns of its states are added to a file of the version before.
constexpr std::array<std::string_view, 3> kTables = {
    "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
    "CREATE TABLE generation (save BLOB NOT NULL, number INTEGER NOT NULL, state BLOB, went_on_from BLOB)",
    "CREATE TABLE rejected (key TEXT, value, reason TEXT)",
};
/// A file of the version before, whose generation has no states yet.
constexpr std::array<std::string_view, 3> kTablesBefore = {
    kTables[0], "CREATE TABLE generation (save BLOB NOT NULL, number INTEGER NOT NULL)", kTables[2]};
/// A file of an earlier version, which gains the rest when it is opened.
constexpr std::array<std::string_view, 2> kEarlierTables = {kTables[0], kTables[2]};
/// A new file, which notes what it replaces until it is in place and opened (see `Replacement`).
constexpr std::array<std::string_view, 4> kNewTables = {
    kTables[0], kTables[1], kTables[2],
    "CREATE TABLE replaces (file TEXT NOT NULL, log TEXT NOT NULL, number INTEGER NOT NULL, cause INTEGER NOT NULL)"};

/// The full check reads every page, so it finds damage wherever it is, and not only in the entries; and it finds a
/// key held twice, as pages of two files mixed would leave it, which the quick check passes. At the size of a save it
/// takes a few milliseconds.
void CheckWhole(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok")
        throw SqlError(SQLITE_CORRUPT, "it fails its integrity check");
}

/// Returns the generation of a sound file of ours.
std::optional<Generation> Judge(sqlite3* database) {
    CheckWhole(database);
    HasOurTables(database);
    return ReadGeneration(database);
}

void CreateTables(sqlite3* database, const std::vector<std::string_view>& tables) {
    Execute(database, fmt::format("{}; INSERT INTO generation VALUES (randomblob(16), 0, randomblob(16), NULL)",
                                  fmt::join(tables, "; "))
                          .c_str());
}

/// A name that opens the file as it is on the disk, ignoring any log beside it and writing nothing anywhere.
std::string AsItIs(const std::filesystem::path& file) {
    std::string name = "file:";
    for (const char c : file.string()) {
        if (std::isalnum(static_cast<unsigned char>(c)) || std::strchr("/-._~", c))
            name += c;
        else
            name += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return name + "?immutable=1";
}

/// Whether the file and its logs make a sound file of ours, and the logs continue from the file as it is.
bool LogsContinueTheFile(const std::filesystem::path& file, const std::filesystem::path& base,
                         const std::vector<std::string_view>& logs, std::string_view note) {
    try {
        const auto played = Judge(PrivateCopy(file, base, logs).Open().database.get());
        return LogsContinue(ReadGeneration(AsItIsOnTheDisk(file).database.get()), played, logs, note, file);
    } catch (const SqlError& error) {
        if (!IsDamage(error))
            throw;
        return false;
    }
}

} // namespace

Connection AsItIsOnTheDisk(const std::filesystem::path& file, bool followLink) {
    if (followLink)
        return Connection(AsItIs(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return Connection(AsItIs(InItsResolvedFolder(file)), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW);
}

std::optional<std::string> JudgeSaveFile(const std::filesystem::path& file, std::string_view note,
                                         std::optional<std::filesystem::path>* logsSetAside) {
    const auto base = LogsBase(file);
    SetAsideLogs(file, base, OddCompanions(base));
    const auto logs = LogsBeside(base);
    const auto tell = [&](const std::optional<std::filesystem::path>& setAside) {
        if (logsSetAside && setAside)
            *logsSetAside = setAside;
    };
    // SQLite deletes a log that it finds beside no file, and that may be all that is left of a session.
    if (!Exists(file)) {
        tell(SetAsideLogs(file, base, logs));
        return std::nullopt;
    }
    try {
        if (!logs.empty() && LogsContinueTheFile(file, base, logs, note))
            return std::nullopt;
        Judge(AsItIsOnTheDisk(file).database.get());
    } catch (const SqlError& error) {
        if (!IsDamage(error))
            throw StoreUnavailable(fmt::format("Cannot open {}: {}.", file.string(), error.what()));
        return error.what();
    }
    tell(SetAsideLogs(file, base, kCompanions));
    return std::nullopt;
}

bool HasOurTables(sqlite3* database) {
    std::vector<std::string> found;
    for (Statement select(database, "SELECT sql FROM sqlite_schema ORDER BY name"); select.NextRow();)
        found.push_back(select.Text(0));
    if (!found.empty() && !std::ranges::equal(found, kTables) && !std::ranges::equal(found, kTablesBefore) &&
        !std::ranges::equal(found, kEarlierTables) && !std::ranges::equal(found, kNewTables))
        throw SqlError(SQLITE_CORRUPT, "its tables are not the game's");
    return !found.empty();
}

void MakeOurTables(sqlite3* database) {
    std::vector<std::string_view> missing(kTables.begin(), kTables.end());
    if (HasOurTables(database)) {
        if (const auto generation = ReadGeneration(database)) {
            if (generation->state.empty())
                Execute(database, "BEGIN; ALTER TABLE generation ADD COLUMN state BLOB;"
                                  "ALTER TABLE generation ADD COLUMN went_on_from BLOB;"
                                  "UPDATE generation SET state = randomblob(16); COMMIT");
            if (Statement(database, "SELECT 1 FROM sqlite_schema WHERE name = 'replaces'").NextRow())
                Execute(database, "DROP TABLE replaces");
            return;
        }
        missing = {kTables[1]};
    }
    Execute(database, "BEGIN");
    CreateTables(database, missing);
    Execute(database, "COMMIT");
}

void CreateNewFileTables(sqlite3* database) {
    CreateTables(database, {kNewTables.begin(), kNewTables.end()});
}

bool IsWholeSave(sqlite3* database) {
    try {
        return Judge(database).has_value();
    } catch (const SqlError& error) {
        if (!IsDamage(error))
            throw;
        return false;
    }
}

bool IsWholeSaveOnTheDisk(const std::filesystem::path& file) {
    try {
        return IsWholeSave(AsItIsOnTheDisk(file).database.get());
    } catch (const SqlError&) {
        return false;
    }
}

} // namespace posy

#include "runtime/host/store/save_judge.h"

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

/// How this game makes its tables, as SQLite keeps the statements, in the order of their names.
constexpr std::array<std::string_view, 2> kTables = {
    "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
    "CREATE TABLE rejected (key TEXT, value, reason TEXT)",
};

/// A quick check reads every page, so it finds damage wherever it is, and not only in the entries.
void CheckWhole(sqlite3* database) {
    Statement check(database, "PRAGMA quick_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok")
        throw SqlError(SQLITE_CORRUPT, "it fails its integrity check");
}

void Judge(sqlite3* database) {
    CheckWhole(database);
    HasOurTables(database);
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

std::vector<std::string_view> LogsThatMayBelong(const std::filesystem::path& file, const std::filesystem::path& base,
                                                std::string_view note) {
    auto logs = LogsBeside(base);
    if (!IsWriteAheadLogOf(note, file))
        std::erase(logs, "-wal");
    return logs;
}

} // namespace

std::optional<std::string> JudgeSaveFile(const std::filesystem::path& file, std::string_view note) {
    if (!Exists(file))
        return std::nullopt;
    const auto base = LogsBase(file);
    SetAsideLogs(file, base, OddCompanions(base));
    const auto logs = LogsThatMayBelong(file, base, note);
    const auto strays = logs.size() < LogsBeside(base).size() ? kWriteAheadLog : std::vector<std::string_view>();
    try {
        if (!logs.empty()) {
            try {
                const PrivateCopy copy(file, base, logs);
                Judge(copy.Open().database.get());
                SetAsideLogs(file, base, strays);
                return std::nullopt;
            } catch (const SqlError& error) {
                if (!IsDamage(error))
                    throw;
            }
        }
        Judge(Connection(AsItIs(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).database.get());
    } catch (const SqlError& error) {
        if (!IsDamage(error))
            throw StoreUnavailable(fmt::format("Cannot open {}: {}.", file.string(), error.what()));
        return error.what();
    }
    SetAsideLogs(file, base, kCompanions);
    return std::nullopt;
}

bool HasOurTables(sqlite3* database) {
    std::vector<std::string> found;
    for (Statement select(database, "SELECT sql FROM sqlite_schema ORDER BY name"); select.NextRow();)
        found.push_back(select.Text(0));
    if (!found.empty() && !std::ranges::equal(found, kTables))
        throw SqlError(SQLITE_CORRUPT, "its tables are not the game's");
    return !found.empty();
}

void MakeOurTables(sqlite3* database) {
    Execute(database, fmt::format("BEGIN; {}; COMMIT", fmt::join(kTables, "; ")).c_str());
}

} // namespace posy

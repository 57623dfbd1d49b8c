#include "runtime/host/store/replacement.h"

#include "runtime/core/log.h"
#include "runtime/host/store/save_files.h"
#include "runtime/host/store/save_judge.h"
#include "runtime/host/store/set_aside.h"
#include "runtime/host/store/statement.h"
#include "runtime/host/store/store_unavailable.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace posy {
namespace {

std::filesystem::path ReplacementOf(const std::filesystem::path& file) {
    return file.string() + std::string(kNewFile);
}

/// Its journal goes once a write has landed, so a write that did not finish is undone when the file is next opened,
/// and each wait for the disk keeps the file and its name there through a loss of power.
Connection OpenReplacement(const std::filesystem::path& file) {
    Connection replacement(ReplacementOf(file).string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Execute(replacement.database.get(),
            "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = DELETE; PRAGMA synchronous = EXTRA");
    return replacement;
}

/// The number that the new file noted, where it is whole: 0 where nothing was to be set aside.
std::optional<int> NumberIfWhole(const std::filesystem::path& file) {
    try {
        const Connection replacement = OpenReplacement(file);
        if (!IsWholeSave(replacement.database.get()))
            return std::nullopt;
        Statement number(replacement.database.get(), "PRAGMA user_version");
        return number.NextRow() ? static_cast<int>(std::get<std::int64_t>(number.Column(0))) : 0;
    } catch (const SqlError& error) {
        if (!IsDamage(error))
            throw StoreUnavailable(fmt::format("Cannot open {}: {}.", ReplacementOf(file).string(), error.what()));
        return std::nullopt;
    }
}

/// Only a new file that holds nothing whole goes: what it was to replace is still at the path.
void RemoveUnfinished(const std::filesystem::path& file) {
    std::error_code absent;
    std::filesystem::remove(ReplacementOf(file), absent);
    std::filesystem::remove(ReplacementOf(file).string() + "-journal", absent);
}

void SyncFolderOf(const std::filesystem::path& file) {
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

/// A whole new file left by an earlier try holds nothing that is not in memory, and is written over in one transaction.
int WriteReplacement(const std::filesystem::path& file, const NameMap<EntryValue>& entries) {
    if (Exists(ReplacementOf(file)) && !NumberIfWhole(file))
        RemoveUnfinished(file);
    const int number = Exists(file) ? FreeSetAsideNumber(file) : 0;
    const Connection replacement = OpenReplacement(file);
    sqlite3* database = replacement.database.get();
    Execute(database, "BEGIN");
    try {
        if (!HasOurTables(database))
            CreateOurTables(database);
        Execute(database, "DELETE FROM entries");
        Statement write(database, "INSERT INTO entries VALUES (?, ?)");
        for (const auto& [key, value] : entries)
            write.Run({key, value});
        Execute(database, fmt::format("PRAGMA user_version = {}; COMMIT", number).c_str());
    } catch (const SqlError&) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return number;
}

std::optional<std::filesystem::path> PutReplacementInPlace(const std::filesystem::path& file, int number,
                                                           std::string_view why) {
    std::optional<std::filesystem::path> setAside;
    if (Exists(file)) {
        if (number == 0 || Exists(SetAsideName(file, number)))
            number = FreeSetAsideNumber(file);
        setAside = SetAsideName(file, number);
        MoveFileAside(file, *setAside, why);
    } else if (number > 0 && Exists(SetAsideName(file, number))) { // Moved before the game stopped.
        setAside = SetAsideName(file, number);
        MoveCompanions(file, *setAside);
    }
    std::error_code failure;
    std::filesystem::rename(ReplacementOf(file), file, failure);
    if (failure)
        throw StoreUnavailable(fmt::format("Cannot put the new {} in place: {}.", file.string(), failure.message()));
    SyncFolderOf(file);
    return setAside;
}

std::optional<std::filesystem::path> FinishAReplacement(const std::filesystem::path& file) {
    if (!Exists(ReplacementOf(file)))
        return std::nullopt;
    const std::optional<int> number = NumberIfWhole(file);
    if (!number) {
        RemoveUnfinished(file);
        LogWarning("The game stopped while it wrote {}, which is removed: {} is as it was",
                   ReplacementOf(file).string(), file.string());
        return std::nullopt;
    }
    LogWarning("The game stopped while it put {} in the place of {}, and goes on from it", ReplacementOf(file).string(),
               file.string());
    return PutReplacementInPlace(file, *number, "was being replaced when the game stopped");
}

} // namespace posy

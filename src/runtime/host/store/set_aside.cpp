/*
 * Moves files out of the save's way by renaming them to a numbered name, and reads back what an
 * unusable file still holds. A file and its companions share one number, so a caller first finds a
 * free one, then moves the file and after it what lies beside it. `SetAsideLogs` does this for
 * logs alone and leaves the file where it is. `SalvageEntries` moves nothing: it reads the file at
 * its own path and plays logs only in a private copy.
 */
#include "runtime/host/store/set_aside.h"

#include "runtime/core/log.h"
#include "runtime/host/store/companions.h"
#include "runtime/host/store/entry_pages.h"
#include "runtime/host/store/private_copy.h"
#include "runtime/host/store/save_files.h"
#include "runtime/host/store/store_unavailable.h"

#include <sqlite3.h>

#include <algorithm>

namespace posy {

std::filesystem::path SetAsideName(const std::filesystem::path& file, int number) {
    return fmt::format("{}{}{}", file.string(), kSetAsideFile, number);
}

// The companions count too, because `SetAsideLogs` leaves numbers that have a log but no file: if
// number 1 holds only a log, the result is 2.
int FreeSetAsideNumber(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        const std::filesystem::path target = SetAsideName(file, number);
        if (!Exists(target) && std::ranges::none_of(kCompanions, [&](std::string_view companion) {
                return Exists(target.string() + std::string(companion));
            }))
            return number;
    }
}

void MoveFileAside(const std::filesystem::path& file, const std::filesystem::path& target, std::string_view why) {
    std::error_code failure;
    // Asked before the rename, after which nothing is left at the old name to ask about.
    const bool isLink = std::filesystem::is_symlink(file, failure);
    std::filesystem::rename(file, target, failure);
    if (failure)
        throw CannotSetAside(fmt::format("Cannot move {} aside: {}.", file.string(), failure.message()));
    if (!isLink)
        MoveCompanions(file, target);
    LogWarning("The save file {} {}, and was moved to {}", file.string(), why, target.string());
}

void MoveCompanions(const std::filesystem::path& file, const std::filesystem::path& target) {
    for (const std::string_view companion : kCompanions) {
        const std::filesystem::path moved = target.string() + std::string(companion);
        std::error_code absent;
        // A rename would replace a file already at the new name. One that fails is passed over, as
        // a companion is often not there.
        if (!Exists(moved))
            std::filesystem::rename(file.string() + std::string(companion), moved, absent);
    }
}

std::optional<std::filesystem::path> SetAsideLogs(const std::filesystem::path& file, const std::filesystem::path& base,
                                                  const std::vector<std::string_view>& logs) {
    std::vector<std::string> found;
    for (const std::string_view log : logs)
        if (Exists(base.string() + std::string(log)))
            found.emplace_back(log);
    if (found.empty())
        return std::nullopt;
    const std::filesystem::path target = SetAsideName(base, FreeSetAsideNumber(base));
    std::vector<std::string> moves;
    // A throw midway leaves the logs already moved at their new names.
    for (const std::string& log : found) {
        std::error_code failure;
        std::filesystem::rename(base.string() + log, target.string() + log, failure);
        if (failure)
            throw StoreUnavailable(fmt::format("Cannot move {}{} aside: {}.", base.string(), log, failure.message()));
        moves.push_back(fmt::format("{}{} to {}{}", base.string(), log, target.string(), log));
    }
    LogWarning("The save file {} is kept, and what lay beside it did not belong with it and was moved: {}",
               file.string(), fmt::join(moves, ", "));
    return target.string() + found.front();
}

NameMap<EntryValue> SalvageEntries(const std::filesystem::path& file) {
    NameMap<EntryValue> entries;
    try {
        // Read before any log is touched, so that these entries survive a failure in the copying
        // or playing below.
        entries = ReadSoundEntries(Contents(file));
        const auto base = LogsBase(file);
        const auto logs = LogsBeside(base);
        if (logs.empty())
            return entries;
        const PrivateCopy copy(file, base, logs);
        {
            const Connection played = copy.Open();
            // Brings a write-ahead log into the copy's main file, since the entries are read from
            // that file's bytes. The connection closes with this block, before they are read.
            sqlite3_exec(played.database.get(), "PRAGMA wal_checkpoint", nullptr, nullptr, nullptr);
        }
        for (auto& [key, value] : ReadSoundEntries(Contents(copy.File())))
            entries.insert_or_assign(key, std::move(value));
    } catch (const std::exception& error) { // What was read so far is kept.
        LogWarning("Could not read all that is left in {}: {}", file.string(), error.what());
    }
    return entries;
}

} // namespace posy

#include "runtime/host/store/preference_store.h"

#include "runtime/core/log.h"
#include "runtime/host/store/log_note.h"
#include "runtime/host/store/save_files.h"
#include "runtime/host/store/save_judge.h"
#include "runtime/host/store/statement.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

// The writes of the store: each follows the file at the path, and lands whole or not at all.

namespace posy {
namespace {

using Value = PreferenceStore::Value;

/// No descriptor is free, for the game or for anyone.
bool IsOutOfDescriptors(int systemError) {
    return systemError == EMFILE || systemError == ENFILE;
}

WriteFailure::Cause CauseOfSystemError(int systemError) {
    if (IsOutOfDescriptors(systemError))
        return WriteFailure::Cause::TooManyFiles;
    if (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG)
        return WriteFailure::Cause::DiskFull;
    if (systemError == EROFS || systemError == EACCES || systemError == EPERM)
        return WriteFailure::Cause::ReadOnly;
    return WriteFailure::Cause::Other;
}

WriteFailure::Cause CauseOf(const SqlError& error) {
    if (const auto cause = CauseOfSystemError(error.systemError); cause != WriteFailure::Cause::Other)
        return cause;
    if (error.code == SQLITE_FULL)
        return WriteFailure::Cause::DiskFull;
    if (error.code == SQLITE_READONLY || error.code == SQLITE_CANTOPEN || error.code == SQLITE_PERM)
        return WriteFailure::Cause::ReadOnly;
    return WriteFailure::Cause::Other;
}

/// The folder of the save is gone, and cannot be made again.
struct FolderGone : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The file at the path, or its log, could not be read to tell whether it is as the store left it. That is no
/// change: the write waits until it can be told.
struct CannotCheck : std::runtime_error {
    CannotCheck(const std::filesystem::path& file, int systemError)
        : std::runtime_error(fmt::format("Cannot check {}: {}.", file.string(), std::strerror(systemError))),
          systemError(systemError) {}
    int systemError;
};

/// Why the file at the path, or its folder, cannot be used now.
WriteFailure::Cause CauseOf(const std::exception& error) {
    if (const auto* check = dynamic_cast<const CannotCheck*>(&error))
        return CauseOfSystemError(check->systemError);
    if (dynamic_cast<const CannotSetAside*>(&error))
        return WriteFailure::Cause::CannotSetAside;
    if (dynamic_cast<const NoRoomToCheck*>(&error))
        return WriteFailure::Cause::NoRoomToCheck;
    if (dynamic_cast<const FolderGone*>(&error))
        return WriteFailure::Cause::FolderGone;
    if (dynamic_cast<const SaveIsNotAFile*>(&error))
        return WriteFailure::Cause::NotAFile;
    return WriteFailure::Cause::Other;
}

} // namespace

bool PreferenceStore::Save() {
    std::optional<std::string> damage; // Met by a write, which then goes to a new file.
    for (;;) {
        try {
            if (damage) // Everything that is in memory goes to a new file.
                Replace(SetAsideCause::FailedWhilePlaying, fmt::format("failed a write ({})", *damage), false);
            Write();
            NoteTheFileAsLeft();
            if (std::exchange(m_failure, std::nullopt))
                LogInfo("The save is written to {} again", m_file.string());
            m_changed.clear();
            m_rejections.clear();
            m_writeWhole = false;
            CheckpointALongLog();
            return true;
        } catch (const SqlError& error) {
            if (m_database) {
                sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
                NoteTheFileAsLeft();
            }
            if (!damage && IsDamage(error)) {
                damage = error.what();
                continue;
            }
            Fail({CauseOf(error), error.what()});
            return false;
        } catch (const std::exception& error) {
            Fail({CauseOf(error), error.what()});
            return false;
        }
    }
}

/// Until a write lands, the file at the path may be another one, or a new one, so the next that lands writes all.
void PreferenceStore::Fail(WriteFailure failure) {
    LogError("Could not save to {}: {}", m_file.string(), failure.message);
    m_failure = std::move(failure);
    m_writeWhole = true;
    // A file that was opened only for reading is opened again, in case it can now be written.
    if (m_database && sqlite3_db_readonly(m_database.get(), "main"))
        m_database.reset();
}

/// A file that was deleted or replaced while the game ran would take the writes where nobody can find them, and one
/// changed where it is (a backup copied over it) would mix them with its own pages. A file that came in its place,
/// copied over it or moved there alike, is moved aside as it came, and everything goes to a new file. Where no file
/// can be at the path (a folder in its place), nothing is let go, and the store's log keeps what it holds.
void PreferenceStore::FollowTheFileAtThePath() {
    if (IsFileAsLeft())
        return;
    RefuseIfItCannotBeTold();
    MakeTheFolderAgain();
    RefuseIfNotAFile();
    m_lock.Take();
    const auto found = m_opened.AtPath(m_file);
    if (found == FileIdentity::Found::ChangedInPlace)
        return Replace(SetAsideCause::ChangedWhilePlaying, "was changed by another program while the game had it open",
                       true);
    if (found == FileIdentity::Found::Another && !Exists(m_file))
        return Replace(SetAsideCause::ChangedWhilePlaying, "", true);
    // A save of ours put in its place (a backup) was the player's change; anything else could not have been used.
    if (found == FileIdentity::Found::Another)
        return Replace(IsWholeSaveOnTheDisk(m_file) ? SetAsideCause::ChangedWhilePlaying
                                                    : SetAsideCause::FailedWhilePlaying,
                       "came in the place of the game's own while the game ran", true);
    // The store's own file: closed after a failure, or open with its log no longer as the store left it.
    if (m_database)
        LetGoOfTheFile();
    if (const auto problem = JudgeSaveFile(m_file, m_lock.NoteFound(), &m_logsSetAside))
        return Replace(SetAsideCause::FailedWhilePlaying, fmt::format("cannot be used ({})", *problem), false);
    Open();
    m_writeWhole = true;
}

void PreferenceStore::RefuseIfItCannotBeTold() const {
    if (m_database && m_opened.AtPath(m_file) == FileIdentity::Found::CannotTell)
        throw CannotCheck(m_file, m_opened.ReadError());
    if (m_writeAheadLog && m_openedLog.AtPath(m_logFile) == FileIdentity::Found::CannotTell)
        throw CannotCheck(m_logFile, m_openedLog.ReadError());
}

/// A folder deleted while the game runs is made again, as at the start.
void PreferenceStore::MakeTheFolderAgain() const {
    const auto folder = m_file.parent_path();
    if (folder.empty() || Exists(folder))
        return;
    try {
        MakeFolders(folder);
    } catch (const StoreUnavailable& error) {
        throw FolderGone(error.what());
    }
}

void PreferenceStore::Write() {
    FollowTheFileAtThePath();
    UseWriteAheadLog();
    Execute(m_database.get(), "BEGIN");
    if (m_logIsNew && !sqlite3_db_readonly(m_database.get(), "main"))
        RaiseGeneration(m_database.get());
    if (m_writeWhole)
        WriteWhole();
    else
        WriteChanges();
    WriteRejections();
    Execute(m_database.get(), "COMMIT");
    m_logIsNew = !m_writeAheadLog;
}

void PreferenceStore::WriteWhole() {
    Execute(m_database.get(), "DELETE FROM entries");
    Statement write(m_database.get(), "INSERT INTO entries VALUES (?, ?)");
    for (const auto& [key, value] : m_entries)
        write.Run({key, value});
}

void PreferenceStore::WriteChanges() {
    Statement write(m_database.get(), "INSERT OR REPLACE INTO entries VALUES (?, ?)");
    Statement erase(m_database.get(), "DELETE FROM entries WHERE key = ?");
    for (const std::string& key : m_changed) {
        if (const Value* value = Find(key))
            write.Run({key, *value});
        else
            erase.Run({key});
    }
}

void PreferenceStore::WriteRejections() {
    Statement reject(m_database.get(), "INSERT INTO rejected VALUES (?, ?, ?)");
    for (const Rejection& rejection : m_rejections)
        reject.Run({rejection.key, rejection.value, rejection.reason});
}

} // namespace posy

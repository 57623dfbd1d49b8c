#include "runtime/host/store/preference_store.h"

#include "runtime/core/log.h"
#include "runtime/host/store/log_note.h"
#include "runtime/host/store/save_files.h"
#include "runtime/host/store/save_judge.h"
#include "runtime/host/store/set_aside.h"
#include "runtime/host/store/statement.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>

namespace posy {
namespace {

using Value = PreferenceStore::Value;

WriteFailure::Cause CauseOf(const SqlError& error) {
    if (error.code == SQLITE_FULL || error.systemError == ENOSPC || error.systemError == EDQUOT ||
        error.systemError == EFBIG)
        return WriteFailure::Cause::DiskFull;
    if (error.code == SQLITE_READONLY || error.code == SQLITE_CANTOPEN || error.code == SQLITE_PERM ||
        error.systemError == EROFS || error.systemError == EACCES || error.systemError == EPERM)
        return WriteFailure::Cause::ReadOnly;
    return WriteFailure::Cause::Other;
}

/// A write-ahead log beyond this is played into the file, so that it does not grow all through a long game.
constexpr std::uintmax_t kLongestLog = 4 << 20;

} // namespace

void PreferenceStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : m_file(std::move(file)), m_lock(m_file) {
    RefuseIfNotAFile();
    m_lock.Take();
    if (const auto problem = JudgeSaveFile(m_file, m_lock.NoteFound(), &m_logsSetAside)) {
        m_entries = SalvageEntries(m_file);
        SetAside(fmt::format("cannot be used ({}), {} entries could be read from it", *problem, m_entries.size()));
        OpenOrRefuse("Cannot make a new");
        Save();
        return;
    }
    OpenOrRefuse("Cannot open");
    try {
        ReadEntries();
    } catch (const SqlError& error) {
        throw StoreUnavailable(fmt::format("Cannot read {}: {}.", m_file.string(), error.what()));
    }
    m_writeWhole = false;
}

PreferenceStore::~PreferenceStore() {
    CloseDatabase();
}

/// A FIFO would stop the game until something writes to it, and a device would swallow the save.
void PreferenceStore::RefuseIfNotAFile() const {
    std::error_code ignored;
    const auto target = std::filesystem::status(m_file, ignored).type();
    const auto own = std::filesystem::symlink_status(m_file, ignored).type();
    if (target == std::filesystem::file_type::regular || own == std::filesystem::file_type::not_found)
        return;
    throw StoreUnavailable(fmt::format("Cannot use {}: it is not a file.", m_file.string()));
}

void PreferenceStore::OpenOrRefuse(std::string_view doing) {
    try {
        Open();
    } catch (const SqlError& error) {
        throw StoreUnavailable(fmt::format("{} {}: {}.", doing, m_file.string(), error.what()));
    }
}

/// Only a log that was played into the file whole and emptied is new to the next write.
void PreferenceStore::CheckpointALongLog() {
    std::error_code absent;
    if (m_writeAheadLog && std::filesystem::file_size(LogsBase(m_file).string() + "-wal", absent) > kLongestLog &&
        !absent)
        m_logIsNew = sqlite3_wal_checkpoint_v2(m_database.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                               nullptr) == SQLITE_OK;
}

/// A closed file goes back to an ordinary journal, so that it can be read where nothing may be written beside it.
void PreferenceStore::CloseDatabase() {
    if (m_database && !sqlite3_db_readonly(m_database.get(), "main"))
        sqlite3_exec(m_database.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    m_database.reset();
    m_writeAheadLog = false;
}

/// Opens the file at the path, which has been judged ours or is new.
void PreferenceStore::Open() {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(m_file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    m_database.reset(database);
    if (result != SQLITE_OK) {
        const SqlError error(database);
        m_database.reset();
        throw error;
    }
    // With the lock held until the file is closed, the write-ahead log needs no shared memory. A commit then appends
    // to the log and waits for the disk once, short enough for a frame of play, and still lands whole or not at all.
    Execute(database, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 0");
    // A log judged ours goes into the file, and tables that the file lacks are made in it, so that every log of this
    // game begins on the file as it is on the disk.
    if (!sqlite3_db_readonly(database, "main")) {
        m_logIsNew = EndTheLog(database);
        MakeOurTables(database);
    }
    m_opened = IdentityAtPath();
    m_writeAheadLog = false;
    UseWriteAheadLog();
}

std::optional<std::pair<dev_t, ino_t>> PreferenceStore::IdentityAtPath() const {
    struct stat found {};
    if (stat(m_file.c_str(), &found) != 0)
        return std::nullopt;
    return std::pair{found.st_dev, found.st_ino};
}

/// Where the log cannot be made (a full disk, a folder that refuses writes), the file keeps its own journal, and the
/// next write tells why. Each save tries again.
void PreferenceStore::UseWriteAheadLog() {
    if (!m_writeAheadLog && !sqlite3_db_readonly(m_database.get(), "main"))
        m_writeAheadLog =
            sqlite3_exec(m_database.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void PreferenceStore::ReadEntries() {
    m_entries.clear();
    for (Statement select(m_database.get(), "SELECT key, value FROM entries"); select.NextRow();)
        m_entries.emplace(select.Text(0), select.Column(1));
}

void PreferenceStore::SetAside(std::string_view why) {
    m_database.reset();
    m_setAside = MoveFileAside(m_file, why);
    m_keptFromSetAside = m_entries.size();
}

const Value* PreferenceStore::Find(std::string_view key) const {
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(const std::string& key, Value value) {
    m_entries[key] = std::move(value);
    m_changed.insert(key);
}

void PreferenceStore::Remove(const std::string& key) {
    m_entries.erase(key);
    m_changed.insert(key);
}

void PreferenceStore::Reject(const std::string& key, std::string_view reason) {
    const Value* value = Find(key);
    if (!value)
        return;
    LogWarning("The saved entry {} was rejected: {}", key, reason);
    m_rejections.push_back({key, *value, std::string(reason)});
    Remove(key);
}

std::vector<std::string> PreferenceStore::RejectedKeys() const {
    std::vector<std::string> keys;
    if (!m_database)
        return keys;
    for (Statement select(m_database.get(), "SELECT key FROM rejected ORDER BY rowid"); select.NextRow();)
        keys.push_back(select.Text(0));
    return keys;
}

bool PreferenceStore::Save() {
    for (bool setAside = false;; setAside = true) {
        try {
            Write();
            if (std::exchange(m_failure, std::nullopt))
                LogInfo("The save is written to {} again", m_file.string());
            m_changed.clear();
            m_rejections.clear();
            m_writeWhole = false;
            CheckpointALongLog();
            return true;
        } catch (const SqlError& error) {
            if (m_database)
                sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            if (!setAside && IsDamage(error)) {
                SetAsideOrFail(error.what());
                continue;
            }
            Fail({CauseOf(error), error.what()});
            return false;
        } catch (const std::exception& error) { // The file at the path cannot be used now, nor the folder.
            Fail({WriteFailure::Cause::Other, error.what()});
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

/// After a damaged file is moved aside, everything that is in memory goes to the new one.
void PreferenceStore::SetAsideOrFail(std::string_view why) {
    try {
        SetAside(fmt::format("failed a write ({})", why));
    } catch (const StoreUnavailable& error) {
        throw SqlError(SQLITE_CANTOPEN, error.what());
    }
    m_writeWhole = true;
}

/// A file that was deleted or replaced while the game ran would take the writes where nobody can find them.
void PreferenceStore::FollowTheFileAtThePath() {
    if (m_database && IdentityAtPath() != m_opened) {
        CloseDatabase();
        m_writeWhole = true;
    }
    if (m_database)
        return;
    RefuseIfNotAFile();
    m_lock.Take();
    if (const auto problem = JudgeSaveFile(m_file, m_lock.NoteFound(), &m_logsSetAside))
        SetAside(fmt::format("cannot be used ({})", *problem));
    Open();
    m_writeWhole = true;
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

#include "runtime/host/store/preference_store.h"

#include "runtime/core/log.h"
#include "runtime/host/store/fingerprint.h"
#include "runtime/host/store/log_note.h"
#include "runtime/host/store/save_files.h"
#include "runtime/host/store/save_judge.h"
#include "runtime/host/store/set_aside.h"
#include "runtime/host/store/statement.h"

#include <sqlite3.h>
#include <unistd.h>

namespace posy {
namespace {

using Value = PreferenceStore::Value;

/// A write-ahead log beyond this is played into the file, so that it does not grow all through a long game.
constexpr std::uintmax_t kLongestLog = 4 << 20;

/// What a new file put in place still notes that it replaced, where the game that put it there stopped before its
/// first opening, which drops the note: where that file went, and why.
std::optional<std::pair<std::filesystem::path, SetAsideCause>> NotedAsReplaced(sqlite3* database,
                                                                               const std::filesystem::path& file) {
    if (!Statement(database, "SELECT 1 FROM sqlite_schema WHERE name = 'replaces'").NextRow())
        return std::nullopt;
    Statement select(database, fmt::format("SELECT file, number, cause FROM replaces WHERE typeof(number) = 'integer' "
                                           "AND typeof(cause) = 'integer' AND cause BETWEEN 0 AND {}",
                                           static_cast<int>(SetAsideCause::ChangedWhilePlaying))
                                   .c_str());
    if (!select.NextRow())
        return std::nullopt;
    const std::string replaced = select.Text(0);
    const auto number = static_cast<int>(std::get<std::int64_t>(select.Column(1)));
    const auto cause = static_cast<SetAsideCause>(std::get<std::int64_t>(select.Column(2)));
    const auto wentTo = [&](int tried) {
        return !replaced.empty() && Fingerprint(SetAsideName(file, tried)) == replaced;
    };
    // Under the number noted, unless another file was there by then.
    for (int tried = 0; tried == 0 || Exists(SetAsideName(file, tried)); ++tried)
        if (wentTo(tried == 0 ? number : tried))
            return std::pair(SetAsideName(file, tried == 0 ? number : tried), cause);
    return std::nullopt;
}

} // namespace

void PreferenceStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

PreferenceStore::PreferenceStore(std::filesystem::path file)
    : m_file(std::move(file)), m_lock(m_file), m_replacement(m_file) {
    RefuseIfNotAFile();
    RefuseIfTooLong();
    m_lock.Take();
    const FinishedReplacement finished = FinishAReplacement(m_file);
    m_setAside = finished.setAside;
    m_logsSetAside = finished.strayAside;
    if (const auto problem = JudgeSaveFile(m_file, m_lock.NoteFound(), &m_logsSetAside)) {
        m_entries = SalvageEntries(m_file);
        try {
            Replace(SetAsideCause::CannotBeUsed,
                    fmt::format("cannot be used ({}), {} entries could be read from it", *problem, m_entries.size()),
                    false);
        } catch (const SqlError& error) {
            throw StoreUnavailable(fmt::format("Cannot make a new {}: {}.", m_file.string(), error.what()));
        }
        return;
    }
    OpenOrRefuse("Cannot open");
    try {
        ReadEntries();
    } catch (const SqlError& error) {
        throw StoreUnavailable(fmt::format("Cannot read {}: {}.", m_file.string(), error.what()));
    }
    NoteTheFileAsLeft(); // The first read makes the log.
    // A replacement that a stopped game left whole, or put in place, holds all that the game kept, and is told as that
    // game would have.
    if (finished.setAside)
        m_whySetAside = finished.cause;
    if (m_setAside)
        m_keptFromSetAside = m_entries.size();
    m_writeWhole = false;
}

/// A store closed where nothing else saved it, as a game quit from its title, still never leaves all that it holds in
/// a file that has left the path.
PreferenceStore::~PreferenceStore() {
    if (m_database && !IsFileAsLeft())
        Save();
    CloseDatabase();
}

/// A FIFO would stop the game until something writes to it, and a device would swallow the save.
void PreferenceStore::RefuseIfNotAFile() const {
    std::error_code ignored;
    // In this order, a file that a copy started at the same moment makes meanwhile is seen as none, or as itself.
    const auto own = std::filesystem::symlink_status(m_file, ignored).type();
    const auto target = std::filesystem::status(m_file, ignored).type();
    if (target == std::filesystem::file_type::regular || own == std::filesystem::file_type::not_found)
        return;
    throw SaveIsNotAFile(fmt::format("Cannot use {}: it is not a file.", m_file.string()));
}

/// SQLite opens no file whose path, with its links resolved and the name of its journal, is longer than it allows, and
/// says only that it is "unable to open database file". So the longest name that the store makes beside the save, in
/// its folder with the folder's links resolved, and the file that a link at the path leads to, must fit.
void PreferenceStore::RefuseIfTooLong() const {
    const std::size_t longest = static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - kLongestBesideTheSave;
    std::error_code unknown;
    const auto absolute = std::filesystem::absolute(m_file, unknown);
    const std::size_t length = std::max(InItsResolvedFolder(m_file).string().size(),
                                        std::filesystem::weakly_canonical(absolute, unknown).string().size());
    if (!unknown && length > longest)
        throw StoreUnavailable(fmt::format("Cannot use {}: its path is {} characters long, and a save's can be at "
                                           "most {}, so that the files that the game keeps beside it fit.",
                                           m_file.string(), length, longest));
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
    if (m_writeAheadLog && std::filesystem::file_size(m_logFile, absent) > kLongestLog && !absent) {
        m_logIsNew = sqlite3_wal_checkpoint_v2(m_database.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                               nullptr) == SQLITE_OK;
        NoteTheFileAsLeft();
    }
}

/// A closed file goes back to an ordinary journal, so that it can be read where nothing may be written beside it.
void PreferenceStore::CloseDatabase() {
    if (m_database && !IsFileAsLeft())
        LetGoOfTheFile();
    if (m_database && !sqlite3_db_readonly(m_database.get(), "main"))
        sqlite3_exec(m_database.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    m_database.reset();
    m_writeAheadLog = false;
}

/// Closes a file that is no longer at the path as the store left it, or whose log is not, or that is damaged, with no
/// checkpoint: that would play the log into a file that nobody finds, or over the pages of another, or play what
/// another put in the log. The log stays where it is, as all that it holds may be saved nowhere else on the disk; it
/// goes only once a new file holds everything (`Replace`).
void PreferenceStore::LetGoOfTheFile() {
    sqlite3_db_config(m_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    m_database.reset();
    m_writeAheadLog = false;
}

/// Writes everything in memory to a new file, whole, and only then moves aside what is at the path, as it is, and puts
/// the new file in its place (see `Replacement`). The store's own log beside the path goes in between, where
/// `dropOurLog`: what it held is in the new file, and the file that it would go aside with is another's.
void PreferenceStore::Replace(SetAsideCause cause, std::string_view why, bool dropOurLog) {
    if (m_database)
        LetGoOfTheFile();
    const bool logGoes = dropOurLog && m_openedLog.AtPath(m_logFile) == FileIdentity::Found::AsLeft;
    m_replacement.Write(m_entries, cause, logGoes ? std::optional(m_logFile) : std::nullopt, &m_logsSetAside);
    m_opened.Forget(); // From here on the new file is the newest state, and the one at the path is never opened again.
    if (logGoes)
        unlink(m_logFile.c_str());
    m_openedLog.Forget();
    if (auto setAside = m_replacement.PutInPlace(why)) {
        m_setAside = std::move(setAside);
        m_keptFromSetAside = m_entries.size();
        m_whySetAside = cause;
    }
    m_lock.Take();
    if (const auto problem = JudgeSaveFile(m_file, {}, &m_logsSetAside))
        throw SqlError(SQLITE_CORRUPT, *problem);
    Open();
    m_writeWhole = false;
}

bool PreferenceStore::IsFileAsLeft() const {
    return m_database && m_opened.AtPath(m_file) == FileIdentity::Found::AsLeft && IsLogAsLeft();
}

/// A log deleted while the game runs, or left behind where the file moved on and a link took its place, would take
/// the writes where no start looks for them: SQLite keeps writing into the log that it has open, and a start looks
/// for the log beside the file that the path leads to now.
bool PreferenceStore::IsLogAsLeft() const {
    return !m_writeAheadLog || m_openedLog.AtPath(LogsBase(m_file).string() + "-wal") == FileIdentity::Found::AsLeft;
}

/// After each write and checkpoint of its own, so that any other change to the file shows.
void PreferenceStore::NoteTheFileAsLeft() {
    m_opened.Note(m_file);
    if (m_writeAheadLog)
        m_openedLog.Note(m_logFile);
}

/// Opens the file at the path, which has been judged ours or is new.
void PreferenceStore::Open() {
    MakeForThePlayerAlone(m_file);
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
    if (!m_setAside)
        if (const auto replaced = NotedAsReplaced(database, m_file)) {
            m_setAside = replaced->first;
            m_whySetAside = replaced->second;
        }
    // A log judged ours goes into the file, and tables that the file lacks are made in it, so that every log of this
    // game begins on the file as it is on the disk.
    if (!sqlite3_db_readonly(database, "main")) {
        m_logIsNew = EndTheLog(database);
        MakeTheTablesItLacks();
    }
    m_logFile = LogsBase(m_file).string() + "-wal";
    m_writeAheadLog = false;
    UseWriteAheadLog();
    NoteTheFileAsLeft();
}

/// A file of the version before, in a folder that allows no journal beside it, goes on without the columns of its
/// states until it can gain them: its writes then fail for want of room or leave, as any other would, and say so.
void PreferenceStore::MakeTheTablesItLacks() {
    try {
        MakeOurTables(m_database.get());
    } catch (const SqlError& error) {
        sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        if (IsDamage(error) || !HasOurTables(m_database.get()))
            throw;
    }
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

} // namespace posy

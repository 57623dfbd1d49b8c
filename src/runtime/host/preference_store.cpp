#include "runtime/host/preference_store.h"

#include "runtime/core/log.h"
#include "runtime/host/entry_pages.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace posy {
namespace {

using Value = PreferenceStore::Value;

struct SqlError : std::runtime_error {
    explicit SqlError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)), code(sqlite3_errcode(database)),
          systemError(sqlite3_system_errno(database)) {}
    SqlError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    int code;
    int systemError = 0;
};

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw SqlError(database);
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : m_database(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            throw SqlError(database);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_statement); }

    void Run(std::initializer_list<Value> parameters) {
        int index = 0;
        for (const Value& parameter : parameters)
            Bind(++index, parameter);
        NextRow();
        sqlite3_reset(m_statement);
    }

    bool NextRow() {
        const int result = sqlite3_step(m_statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            throw SqlError(m_database);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))};
    }

    Value Column(int column) const {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(m_statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(m_statement, column);
        default: return Text(column);
        }
    }

private:
    void Bind(int index, const Value& value) {
        if (const auto* text = std::get_if<std::string>(&value))
            sqlite3_bind_text(m_statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        else if (const auto* number = std::get_if<double>(&value))
            sqlite3_bind_double(m_statement, index, *number);
        else
            sqlite3_bind_int64(m_statement, index, std::get<std::int64_t>(value));
    }

    sqlite3* m_database;
    sqlite3_stmt* m_statement = nullptr;
};

/// How this game makes its tables, as SQLite keeps the statements, in the order of their names.
constexpr std::array<std::string_view, 2> kTables = {
    "CREATE TABLE entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
    "CREATE TABLE rejected (key TEXT, value, reason TEXT)",
};

bool IsDamage(const SqlError& error) {
    return error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB || error.code == SQLITE_ERROR;
}

WriteFailure::Cause CauseOf(const SqlError& error) {
    if (error.code == SQLITE_FULL || error.systemError == ENOSPC || error.systemError == EDQUOT ||
        error.systemError == EFBIG)
        return WriteFailure::Cause::DiskFull;
    if (error.code == SQLITE_READONLY || error.code == SQLITE_CANTOPEN || error.code == SQLITE_PERM ||
        error.systemError == EROFS || error.systemError == EACCES || error.systemError == EPERM)
        return WriteFailure::Cause::ReadOnly;
    return WriteFailure::Cause::Other;
}

/// A quick check reads every page, so it finds damage wherever it is, and not only in the entries.
void CheckWhole(sqlite3* database) {
    Statement check(database, "PRAGMA quick_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok")
        throw SqlError(SQLITE_CORRUPT, "it fails its integrity check");
}

/// Another program's file, or ours changed by hand, would fail every write or quietly lose entries. A file with no
/// tables yet is a new one.
bool HasOurTables(sqlite3* database) {
    std::vector<std::string> found;
    for (Statement select(database, "SELECT sql FROM sqlite_schema ORDER BY name"); select.NextRow();)
        found.push_back(select.Text(0));
    if (!found.empty() && !std::ranges::equal(found, kTables))
        throw SqlError(SQLITE_CORRUPT, "its tables are not the game's");
    return !found.empty();
}

/// What SQLite would play back into a file when it opens it: the log of a crashed write.
constexpr std::array<std::string_view, 2> kLogs = {"-wal", "-journal"};
/// Beside a file that is moved aside, all that belongs with it.
const std::vector<std::string_view> kCompanions = {"-wal", "-journal", "-shm"};
const std::vector<std::string_view> kWriteAheadLog = {"-wal", "-shm"};

/// The lock file's note while a checkpoint may have changed the file: the log beside it then belongs with it.
constexpr std::string_view kCheckpointing = "checkpointing";
/// A write-ahead log beyond this is played into the file, so that it does not grow all through a long game.
constexpr std::uintmax_t kLongestLog = 4 << 20;

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string contents{std::istreambuf_iterator<char>(stream), {}};
    if (!stream.good() && !stream.eof())
        throw StoreUnavailable(fmt::format("Cannot read {}.", file.string()));
    return contents;
}

struct Connection {
    struct Closer {
        void operator()(sqlite3* database) const { sqlite3_close(database); }
    };
    std::unique_ptr<sqlite3, Closer> database;

    Connection(const std::string& name, int flags) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
        database.reset(opened);
        if (result != SQLITE_OK)
            throw SqlError(opened);
    }
};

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

/// A private copy of a file and its logs, in a folder of its own, for SQLite to play the logs into.
class PrivateCopy {
public:
    PrivateCopy(const std::filesystem::path& file, const std::filesystem::path& base,
                const std::vector<std::string_view>& logs) {
        std::error_code unset;
        std::filesystem::path temporary = std::filesystem::temp_directory_path(unset);
        std::string pattern = (unset ? "/tmp" : temporary) / "posy-lane-judge-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw StoreUnavailable(fmt::format("Cannot check {}: {}.", file.string(), std::strerror(errno)));
        m_folder = pattern;
        Copy(file, File());
        for (const std::string_view log : logs)
            Copy(base.string() + std::string(log), File().string() + std::string(log));
    }
    ~PrivateCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;

    std::filesystem::path File() const { return m_folder / "save.db"; }

    /// Opened as the game opens its own file, so that the logs are played back as they would be there.
    Connection Open() const {
        Connection copy(File().string(), SQLITE_OPEN_READWRITE);
        Execute(copy.database.get(), "PRAGMA locking_mode = EXCLUSIVE");
        return copy;
    }

private:
    static void Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
        std::ofstream copy(to, std::ios::binary);
        if (!(copy << Contents(from)).flush())
            throw StoreUnavailable(fmt::format("Cannot check {}: there is no room for a copy.", from.string()));
    }

    std::filesystem::path m_folder;
};

void Judge(sqlite3* database) {
    CheckWhole(database);
    HasOurTables(database);
}

std::vector<std::string_view> LogsBeside(const std::filesystem::path& base) {
    std::vector<std::string_view> found;
    for (const std::string_view log : kLogs)
        if (Exists(base.string() + std::string(log)))
            found.push_back(log);
    return found;
}

} // namespace

void PreferenceStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : m_file(std::move(file)), m_lock(m_file) {
    RefuseIfNotAFile();
    m_lock.Take();
    if (const auto problem = JudgeFile()) {
        Salvage();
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
    throw SaveIsNotAFile(fmt::format("Cannot use {}: it is not a file.", m_file.string()));
}

void PreferenceStore::OpenOrRefuse(std::string_view doing) {
    try {
        Open();
    } catch (const SqlError& error) {
        throw StoreUnavailable(fmt::format("{} {}: {}.", doing, m_file.string(), error.what()));
    }
}

/// Where SQLite keeps the logs of the file: beside the file that a link leads to.
std::filesystem::path PreferenceStore::LogsBase() const {
    std::error_code absent;
    const auto target = std::filesystem::canonical(m_file, absent);
    return absent ? m_file : target;
}

/// Judges the file at the path before SQLite opens it there, as SQLite would play a log into it. A file with a log is
/// our own after a crash when the two make a sound file of ours; otherwise the file alone is judged, and a log that
/// does not belong with it is moved aside. Returns why the file cannot be used, if it cannot.
std::optional<std::string> PreferenceStore::JudgeFile() {
    if (!Exists(m_file))
        return std::nullopt;
    const auto base = LogsBase();
    const auto logs = LogsThatMayBelong(base);
    const auto strays = logs.size() < LogsBeside(base).size() ? kWriteAheadLog : std::vector<std::string_view>();
    try {
        if (!logs.empty()) {
            try {
                const PrivateCopy copy(m_file, base, logs);
                Judge(copy.Open().database.get());
                SetAsideLogs(base, strays);
                return std::nullopt;
            } catch (const SqlError& error) {
                if (!IsDamage(error))
                    throw;
            }
        }
        Judge(Connection(AsItIs(m_file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).database.get());
    } catch (const SqlError& error) {
        if (!IsDamage(error))
            throw StoreUnavailable(fmt::format("Cannot open {}: {}.", m_file.string(), error.what()));
        return error.what();
    }
    SetAsideLogs(base, kCompanions);
    return std::nullopt;
}

std::vector<std::string_view> PreferenceStore::LogsThatMayBelong(const std::filesystem::path& base) const {
    auto logs = LogsBeside(base);
    if (!IsWriteAheadLogOurs())
        std::erase(logs, "-wal");
    return logs;
}

/// A write-ahead log holds only changes, and beside another file, even an older copy of ours, it makes a file that
/// passes every check with some entries of each. So the lock file notes which file the log was written beside:
/// a log whose file has changed since, and not by a checkpoint of ours, was left beside another file.
bool PreferenceStore::IsWriteAheadLogOurs() const {
    const std::string& note = m_lock.NoteFound();
    return note.empty() || note == kCheckpointing || note == IdentityNote();
}

/// The file at the path as it last changed. Its size and time of change, and not where it is on the disk, so that a
/// folder copied whole after a crash, times and all, still plays its log.
std::string PreferenceStore::IdentityNote() const {
    struct stat found {};
    if (stat(m_file.c_str(), &found) != 0)
        return {};
    return fmt::format("{} {}.{:09}", found.st_size, found.st_mtim.tv_sec, found.st_mtim.tv_nsec);
}

void PreferenceStore::NoteTheFileOfTheLog() {
    if (!m_writeAheadLog)
        return;
    if (std::string note = IdentityNote(); note != m_noted) {
        m_lock.Note(note);
        m_noted = std::move(note);
    }
}

/// Plays the log into the file, which changes the file under the log as the lock file notes it.
void PreferenceStore::Checkpoint(const char* sql) {
    m_lock.Note(kCheckpointing);
    m_noted = kCheckpointing;
    sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr);
}

void PreferenceStore::CheckpointALongLog() {
    std::error_code absent;
    if (m_writeAheadLog && std::filesystem::file_size(LogsBase().string() + "-wal", absent) > kLongestLog && !absent) {
        Checkpoint("PRAGMA wal_checkpoint(TRUNCATE)");
        NoteTheFileOfTheLog();
    }
}

/// A closed file goes back to an ordinary journal, so that it can be read where nothing may be written beside it.
void PreferenceStore::CloseDatabase() {
    if (m_database && !sqlite3_db_readonly(m_database.get(), "main"))
        Checkpoint("PRAGMA journal_mode = DELETE");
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
    if (!HasOurTables(database))
        Execute(database, fmt::format("BEGIN; {}; COMMIT", fmt::join(kTables, "; ")).c_str());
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
    NoteTheFileOfTheLog();
}

void PreferenceStore::ReadEntries() {
    m_entries.clear();
    for (Statement select(m_database.get(), "SELECT key, value FROM entries"); select.NextRow();)
        m_entries.emplace(select.Text(0), select.Column(1));
}

/// Keeps the entries that can still be read from a file about to be moved aside, page by page, from the file alone
/// and, where it has a log, from the two together, whose entries are the later. A file that cannot be used keeps
/// nothing of its own to spoil, so any log beside it may give back more.
void PreferenceStore::Salvage() {
    try {
        m_entries = ReadSoundEntries(Contents(m_file));
        const auto base = LogsBase();
        const auto logs = LogsBeside(base);
        if (logs.empty())
            return;
        const PrivateCopy copy(m_file, base, logs);
        {
            const Connection played = copy.Open();
            sqlite3_exec(played.database.get(), "PRAGMA wal_checkpoint", nullptr, nullptr, nullptr);
        }
        for (auto& [key, value] : ReadSoundEntries(Contents(copy.File())))
            m_entries.insert_or_assign(key, std::move(value));
    } catch (const std::exception& error) { // What was read so far is kept.
        LogWarning("Could not read all that is left in {}: {}", m_file.string(), error.what());
    }
}

/// The first number under which neither the file nor any of its companions has been set aside.
std::filesystem::path PreferenceStore::FreeSetAsideName(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        std::filesystem::path target = fmt::format("{}.damaged-{}", file.string(), number);
        if (!Exists(target) && std::ranges::none_of(kCompanions, [&](std::string_view companion) {
                return Exists(target.string() + std::string(companion));
            }))
            return target;
    }
}

/// The file moves with its logs as they are: a log left by a killed process belongs with its file, and must not be
/// played into a new one. A link moves alone, and what it leads to stays as it is, logs and all.
void PreferenceStore::SetAside(std::string_view why) {
    m_database.reset();
    const std::filesystem::path target = FreeSetAsideName(m_file);
    std::error_code failure;
    const bool isLink = std::filesystem::is_symlink(m_file, failure);
    std::filesystem::rename(m_file, target, failure);
    if (failure)
        throw StoreUnavailable(fmt::format("Cannot move the damaged {}: {}.", m_file.string(), failure.message()));
    if (!isLink)
        for (const std::string_view companion : kCompanions) {
            std::error_code absent;
            std::filesystem::rename(m_file.string() + std::string(companion), target.string() + std::string(companion),
                                    absent);
        }
    LogWarning("The save file {} {}, and was moved to {}", m_file.string(), why, target.string());
    m_setAside = target;
    m_keptFromSetAside = m_entries.size();
}

/// Logs that would spoil a sound file of ours are kept as they are, as the companions of a name that holds no file.
void PreferenceStore::SetAsideLogs(const std::filesystem::path& base, const std::vector<std::string_view>& logs) {
    std::vector<std::string> found;
    for (const std::string_view log : logs)
        if (Exists(base.string() + std::string(log)))
            found.emplace_back(log);
    if (found.empty())
        return;
    const std::filesystem::path target = FreeSetAsideName(base);
    std::vector<std::string> moves;
    for (const std::string& log : found) {
        std::error_code failure;
        std::filesystem::rename(base.string() + log, target.string() + log, failure);
        if (failure)
            throw StoreUnavailable(fmt::format("Cannot move {}{} aside: {}.", base.string(), log, failure.message()));
        moves.push_back(fmt::format("{}{} to {}{}", base.string(), log, target.string(), log));
    }
    LogWarning("The save file {} is kept, and what lay beside it did not belong with it and was moved: {}",
               m_file.string(), fmt::join(moves, ", "));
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
        } catch (const SaveIsNotAFile& error) {
            Fail({WriteFailure::Cause::NotAFile, error.what()});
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
    if (const auto problem = JudgeFile())
        SetAside(fmt::format("cannot be used ({})", *problem));
    Open();
    m_writeWhole = true;
}

void PreferenceStore::Write() {
    FollowTheFileAtThePath();
    UseWriteAheadLog();
    Execute(m_database.get(), "BEGIN");
    if (m_writeWhole)
        WriteWhole();
    else
        WriteChanges();
    WriteRejections();
    Execute(m_database.get(), "COMMIT");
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

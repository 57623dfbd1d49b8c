#include "runtime/host/preference_store.h"

#include "runtime/core/log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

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

/// Another program's file, or ours changed by hand, would fail every write or quietly lose entries.
void CheckTables(sqlite3* database) {
    std::vector<std::string> found;
    for (Statement select(database, "SELECT sql FROM sqlite_schema ORDER BY name"); select.NextRow();)
        found.push_back(select.Text(0));
    if (found.empty()) {
        Execute(database, fmt::format("BEGIN; {}; COMMIT", fmt::join(kTables, "; ")).c_str());
        return;
    }
    if (!std::ranges::equal(found, kTables))
        throw SqlError(SQLITE_CORRUPT, "its tables are not the game's");
}

} // namespace

void PreferenceStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : m_file(std::move(file)) {
    std::string problem;
    try {
        Open();
        ReadEntries();
        return;
    } catch (const SqlError& error) {
        if (!IsDamage(error)) {
            Close();
            throw StoreUnavailable(fmt::format("Cannot open {}: {}.", m_file.string(), error.what()));
        }
        problem = error.what();
    }
    Salvage();
    SetAside(fmt::format("cannot be used ({}), {} entries could be read from it", problem, m_entries.size()));
    try {
        Open();
    } catch (const SqlError& error) {
        Close();
        throw StoreUnavailable(fmt::format("Cannot make a new {}: {}.", m_file.string(), error.what()));
    }
    for (const auto& [key, value] : m_entries)
        m_changed.insert(key);
    Save();
}

PreferenceStore::~PreferenceStore() {
    Close();
}

void PreferenceStore::Close() {
    CloseDatabase();
    Unlock();
}

/// A closed file goes back to an ordinary journal, so that it can be read where nothing may be written beside it.
void PreferenceStore::CloseDatabase() {
    if (m_database && !sqlite3_db_readonly(m_database.get(), "main"))
        sqlite3_exec(m_database.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    m_database.reset();
}

void PreferenceStore::Open() {
    Lock();
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(m_file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    m_database.reset(database);
    if (result != SQLITE_OK)
        throw SqlError(database);
    // With the lock held until the file is closed, the write-ahead log needs no shared memory. A commit then appends
    // to the log and waits for the disk once, short enough for a frame of play, and still lands whole or not at all.
    Execute(database, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = FULL");
    CheckWhole(database);
    CheckTables(database);
    m_writeAheadLog = false;
    UseWriteAheadLog();
}

/// Where the log cannot be made (a full disk, a folder that refuses writes), the file keeps its own journal, and the
/// next write tells why. Each save tries again.
void PreferenceStore::UseWriteAheadLog() {
    if (!m_writeAheadLog && !sqlite3_db_readonly(m_database.get(), "main"))
        m_writeAheadLog =
            sqlite3_exec(m_database.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) == SQLITE_OK;
}

/// SQLite's own lock is not taken on a file that it may only read, so the game holds one of its own.
void PreferenceStore::Lock() {
    if (m_lock >= 0)
        return;
    m_lock = open(m_file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (m_lock < 0)
        throw StoreUnavailable(fmt::format("Cannot open {}: {}.", m_file.string(), std::strerror(errno)));
    if (flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        Unlock();
        throw StoreUnavailable(fmt::format("The game is already running: {} is in use.", m_file.string()));
    }
}

void PreferenceStore::Unlock() {
    if (m_lock >= 0)
        close(m_lock);
    m_lock = -1;
}

void PreferenceStore::ReadEntries() {
    m_entries.clear();
    for (Statement select(m_database.get(), "SELECT key, value FROM entries"); select.NextRow();)
        m_entries.emplace(select.Text(0), select.Column(1));
}

/// Keeps the entries that can still be read from a file about to be moved aside.
void PreferenceStore::Salvage() {
    if (!m_database)
        return;
    try {
        for (Statement select(m_database.get(), "SELECT key, value FROM entries"); select.NextRow();)
            m_entries.emplace(select.Text(0), select.Column(1));
    } catch (const SqlError&) { // What came before the damage is kept.
    }
}

void PreferenceStore::SetAside(std::string_view why) {
    m_database.reset();
    std::filesystem::path target;
    for (int number = 1; target.empty() || std::filesystem::exists(target); ++number)
        target = fmt::format("{}.damaged-{}", m_file.string(), number);
    std::error_code failure;
    std::filesystem::rename(m_file, target, failure);
    Unlock();
    if (failure)
        throw StoreUnavailable(fmt::format("Cannot move the damaged {}: {}.", m_file.string(), failure.message()));
    // A log left by a killed process belongs with its file, and must not be played into a new one.
    for (const char* log : {"-wal", "-journal"}) {
        std::error_code absent;
        std::filesystem::rename(m_file.string() + log, target.string() + log, absent);
    }
    LogWarning("The save file {} {}, and was moved to {}", m_file.string(), why, target.string());
    m_setAside = target;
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
            return true;
        } catch (const SqlError& error) {
            if (m_database)
                sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            if (!setAside && IsDamage(error)) {
                SetAsideOrFail(error.what());
                continue;
            }
            LogError("Could not save to {}: {}", m_file.string(), error.what());
            m_failure = WriteFailure{CauseOf(error), error.what()};
            // A file that was opened only for reading is opened again, in case it can now be written.
            if (m_database && sqlite3_db_readonly(m_database.get(), "main"))
                m_database.reset();
            return false;
        }
    }
}

/// After a damaged file is moved aside, everything that is in memory goes to the new one.
void PreferenceStore::SetAsideOrFail(std::string_view why) {
    try {
        SetAside(fmt::format("failed a write ({})", why));
    } catch (const StoreUnavailable& error) {
        throw SqlError(SQLITE_CANTOPEN, error.what());
    }
    for (const auto& [key, value] : m_entries)
        m_changed.insert(key);
}

void PreferenceStore::Write() {
    if (!m_database) {
        try {
            Open();
        } catch (const SqlError&) {
            Close();
            throw;
        }
    }
    UseWriteAheadLog();
    Execute(m_database.get(), "BEGIN");
    WriteChanges();
    Execute(m_database.get(), "COMMIT");
}

void PreferenceStore::WriteChanges() {
    Statement write(m_database.get(), "INSERT OR REPLACE INTO entries VALUES (?, ?)");
    Statement erase(m_database.get(), "DELETE FROM entries WHERE key = ?");
    Statement reject(m_database.get(), "INSERT INTO rejected VALUES (?, ?, ?)");
    for (const std::string& key : m_changed) {
        if (const Value* value = Find(key))
            write.Run({key, *value});
        else
            erase.Run({key});
    }
    for (const Rejection& rejection : m_rejections)
        reject.Run({rejection.key, rejection.value, rejection.reason});
}

} // namespace posy

#include "runtime/host/preference_store.h"

#include "runtime/core/log.h"

#include <sqlite3.h>

namespace posy {
namespace {

using Value = PreferenceStore::Value;

struct SqlError : std::runtime_error {
    explicit SqlError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)), code(sqlite3_errcode(database)) {}
    int code;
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

bool IsDamage(const SqlError& error) {
    return error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB || error.code == SQLITE_ERROR;
}

} // namespace

void PreferenceStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : m_file(std::move(file)) {
    for (;;) {
        try {
            Open();
            return;
        } catch (const SqlError& error) {
            if (error.code == SQLITE_BUSY)
                throw StoreUnavailable(fmt::format("The game is already running: {} is in use.", m_file.string()));
            if (!IsDamage(error) || m_setAside)
                throw StoreUnavailable(fmt::format("Cannot open {}: {}.", m_file.string(), error.what()));
            SetAside();
        }
    }
}

void PreferenceStore::Open() {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(m_file.c_str(), &database);
    m_database.reset(database);
    if (result != SQLITE_OK)
        throw SqlError(database);
    // The exclusive lock is held until the file is closed: that is what keeps a second copy of the game out.
    Execute(database, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"
                      "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                      "CREATE TABLE IF NOT EXISTS rejected (key TEXT, value, reason TEXT); COMMIT");
    m_entries.clear();
    for (Statement select(database, "SELECT key, value FROM entries"); select.NextRow();)
        m_entries.emplace(select.Text(0), select.Column(1));
}

void PreferenceStore::SetAside() {
    m_database.reset();
    std::filesystem::path target;
    for (int number = 1; target.empty() || std::filesystem::exists(target); ++number)
        target = fmt::format("{}.damaged-{}", m_file.string(), number);
    std::error_code failure;
    std::filesystem::rename(m_file, target, failure);
    if (failure)
        throw StoreUnavailable(fmt::format("Cannot move the damaged {}: {}.", m_file.string(), failure.message()));
    LogWarning("The save file could not be read and was moved to {}", target.string());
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
    for (Statement select(m_database.get(), "SELECT key FROM rejected ORDER BY rowid"); select.NextRow();)
        keys.push_back(select.Text(0));
    return keys;
}

bool PreferenceStore::Save() {
    try {
        Execute(m_database.get(), "BEGIN");
        WriteChanges();
        Execute(m_database.get(), "COMMIT");
    } catch (const SqlError& error) {
        sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        LogError("Could not save to {}: {}", m_file.string(), error.what());
        return false;
    }
    m_changed.clear();
    m_rejections.clear();
    return true;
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

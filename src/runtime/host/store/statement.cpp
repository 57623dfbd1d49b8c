/*
 * Wraps SQLite's C interface so that a failed open, prepare or step is thrown as `SqlError`, and
 * destructors release what was opened. A `Statement` only borrows its connection and must go
 * before it, as SQLite does not close a connection that still has statements. Columns may be read
 * only after `NextRow` has returned true.
 */
#include "runtime/host/store/statement.h"

#include <sqlite3.h>

namespace posy {

// Made straight after the failing call, since the next call on the connection replaces the error.
SqlError::SqlError(sqlite3* database)
    : std::runtime_error(sqlite3_errmsg(database)), code(sqlite3_errcode(database)),
      systemError(sqlite3_system_errno(database)) {}

bool IsDamage(const SqlError& error) {
    return error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB || error.code == SQLITE_ERROR;
}

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw SqlError(database);
}

void Connection::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

Connection::Connection(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    // Owned before the result is looked at: SQLite mostly gives a handle even when opening fails,
    // and it must still be closed.
    database.reset(opened);
    if (result != SQLITE_OK)
        throw SqlError(opened);
}

Statement::Statement(sqlite3* database, const char* sql) : m_database(database) {
    if (sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr) != SQLITE_OK)
        throw SqlError(database);
}

Statement::~Statement() {
    sqlite3_finalize(m_statement);
}

void Statement::Run(std::initializer_list<EntryValue> parameters) {
    int index = 0;
    for (const EntryValue& parameter : parameters)
        Bind(++index, parameter);
    NextRow();
    // Without the reset, a later call could not bind new parameters.
    sqlite3_reset(m_statement);
}

bool Statement::NextRow() {
    const int result = sqlite3_step(m_statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        throw SqlError(m_database);
    return result == SQLITE_ROW;
}

std::string Statement::Text(int column) const {
    // Asked for before the size, which is then that of the converted text. A null column gives an
    // empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))};
}

EntryValue Statement::Column(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(m_statement, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(m_statement, column);
    default: return Text(column);
    }
}

void Statement::Bind(int index, const EntryValue& value) {
    // SQLite copies the text, so the value need not live until the step.
    if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(m_statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    else if (const auto* number = std::get_if<double>(&value))
        sqlite3_bind_double(m_statement, index, *number);
    else
        sqlite3_bind_int64(m_statement, index, std::get<std::int64_t>(value));
}

} // namespace posy

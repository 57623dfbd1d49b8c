#pragma once

#include "runtime/host/store/entry_value.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace posy {

/// A failure of SQLite, with its code and the system's own error where there was one.
struct SqlError : std::runtime_error {
    explicit SqlError(sqlite3* database);
    SqlError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    int code;
    int systemError = 0;
};

/// What a file that is damaged or not of our making fails with, as against one that cannot be reached.
bool IsDamage(const SqlError& error);

void Execute(sqlite3* database, const char* sql);

/// An open database that is closed when it goes.
struct Connection {
    struct Closer {
        void operator()(sqlite3* database) const;
    };
    std::unique_ptr<sqlite3, Closer> database;

    Connection(const std::string& name, int flags);
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    void Run(std::initializer_list<EntryValue> parameters);
    bool NextRow();
    std::string Text(int column) const;
    EntryValue Column(int column) const;

private:
    void Bind(int index, const EntryValue& value);

    sqlite3* m_database;
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace posy

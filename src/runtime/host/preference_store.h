#pragma once

#include "runtime/core/strings.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace posy {

/// The save file cannot be used at all: another copy of the game holds it, or its folder is not writable.
class StoreUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Typed entries held in memory and written to an SQLite file, whole or not at all, when asked.
class PreferenceStore {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    /// Opens or creates the file and keeps it locked. A damaged file is moved aside; see `SetAsideFile`.
    explicit PreferenceStore(std::filesystem::path file);

    const Value* Find(std::string_view key) const;
    const NameMap<Value>& Entries() const { return m_entries; }
    void Set(const std::string& key, Value value);
    void Remove(const std::string& key);

    /// Logs a bad entry and removes it; the next save keeps a copy in the file's `rejected` table.
    void Reject(const std::string& key, std::string_view reason);
    /// The keys in the file's `rejected` table, oldest first.
    std::vector<std::string> RejectedKeys() const;

    /// Writes what changed, in one transaction. A failure is logged, and the changes wait for the next save.
    bool Save();

    /// Where the previous save file was moved because it could not be read.
    const std::optional<std::filesystem::path>& SetAsideFile() const { return m_setAside; }

private:
    struct Rejection {
        std::string key;
        Value value;
        std::string reason;
    };
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Open();
    void SetAside();
    void WriteChanges();

    std::filesystem::path m_file;
    std::unique_ptr<sqlite3, Closer> m_database;
    NameMap<Value> m_entries;
    std::set<std::string> m_changed;
    std::vector<Rejection> m_rejections;
    std::optional<std::filesystem::path> m_setAside;
};

} // namespace posy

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

/// Why the last write did not land, in the terms that a player can act on.
struct WriteFailure {
    enum class Cause { DiskFull, ReadOnly, Other };
    Cause cause = Cause::Other;
    std::string message; ///< SQLite's own words, for the log.
};

/// Typed entries held in memory and written to an SQLite file, whole or not at all, when asked.
class PreferenceStore {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    /// Opens or creates the file and locks it against a second copy of the game, even when it is read-only. A file
    /// that is damaged or not of our making is moved aside, and what could be read from it is kept: see
    /// `SetAsideFile`.
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    const Value* Find(std::string_view key) const;
    const NameMap<Value>& Entries() const { return m_entries; }
    void Set(const std::string& key, Value value);
    void Remove(const std::string& key);

    /// Logs a bad entry and removes it; the next save keeps a copy in the file's `rejected` table.
    void Reject(const std::string& key, std::string_view reason);
    /// The keys in the file's `rejected` table, oldest first.
    std::vector<std::string> RejectedKeys() const;

    /// Writes what changed, in one transaction. A failure is logged and kept in `LastFailure`, and the changes wait
    /// for the next save. A file found damaged is moved aside, and everything is written to a new one.
    bool Save();

    const std::filesystem::path& File() const { return m_file; }
    /// Set from a write that failed until one lands.
    const std::optional<WriteFailure>& LastFailure() const { return m_failure; }
    /// Where the save file was last moved because it could not be used.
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

    void OpenKeepingWhatCanBeRead();
    void Open();
    void Lock();
    void Unlock();
    void Close();
    void CloseDatabase();
    void UseWriteAheadLog();
    void ReadEntries();
    void Salvage();
    void SetAside(std::string_view why);
    void SetAsideOrFail(std::string_view why);
    void Write();
    void WriteChanges();

    std::filesystem::path m_file;
    int m_lock = -1;
    bool m_writeAheadLog = false;
    std::unique_ptr<sqlite3, Closer> m_database;
    NameMap<Value> m_entries;
    std::set<std::string> m_changed;
    std::vector<Rejection> m_rejections;
    std::optional<WriteFailure> m_failure;
    std::optional<std::filesystem::path> m_setAside;
};

} // namespace posy

#pragma once

#include "runtime/core/strings.h"
#include "runtime/host/store/entry_value.h"
#include "runtime/host/store/file_identity.h"
#include "runtime/host/store/replacement.h"
#include "runtime/host/store/set_aside.h"
#include "runtime/host/store/store_lock.h"
#include "runtime/host/store/store_unavailable.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct sqlite3;

namespace posy {

/// Why the last write did not land, in the terms that a player can act on.
struct WriteFailure {
    enum class Cause { DiskFull, ReadOnly, NotAFile, FolderGone, CannotSetAside, NoRoomToCheck, TooManyFiles, Other };
    Cause cause = Cause::Other;
    std::string message; ///< SQLite's own words, for the log.
};

/// Typed entries held in memory and written to an SQLite file, whole or not at all, when asked.
class PreferenceStore {
public:
    using Value = EntryValue;

    /// Opens or creates the file and locks it against a second copy of the game, even when it is read-only. The file
    /// is judged before anything can change it: one that is damaged or not of our making is moved aside with its
    /// logs, as it was, and what could be read from it is kept (see `SetAsideFile`); a log that does not belong with
    /// a sound file is moved aside alone.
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

    /// Writes what changed, in one transaction, to the file then at the path. A failure is logged and kept in
    /// `LastFailure`, and the next write that lands writes everything. A file found damaged, changed by something
    /// else while the store had it open, or put in its place, is moved aside as it is, and everything is written to a
    /// new one, whole before anything is moved (see `Replacement`); so is everything after a deletion, folder and
    /// all. Never throws.
    bool Save();
    /// Whether the file at the path is the one that the store has open, as it last left it, and its log is where SQLite
    /// looks for it beside that file, as the store last left it too. When they are not, the next save writes
    /// everything, changed or not.
    bool IsFileAsLeft() const;

    const std::filesystem::path& File() const { return m_file; }
    /// Set from a write that failed until one lands.
    const std::optional<WriteFailure>& LastFailure() const { return m_failure; }
    /// Where the save file was last moved because it could not be used, or came in the place of the game's own, also
    /// by a start that finished what a game that stopped had begun.
    const std::optional<std::filesystem::path>& SetAsideFile() const { return m_setAside; }
    /// How many entries the game kept from the file last set aside.
    std::size_t EntriesKeptFromSetAsideFile() const { return m_keptFromSetAside; }
    SetAsideCause WhySetAside() const { return m_whySetAside; }
    /// Where the logs of a crash were last moved, as they were, because they did not continue from the sound file; or
    /// what lay at the name of the new file that the game writes beside the save, and was not the game's own for it.
    const std::optional<std::filesystem::path>& LogsSetAside() const { return m_logsSetAside; }

private:
    struct Rejection {
        std::string key;
        Value value;
        std::string reason;
    };
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void RefuseIfNotAFile() const;
    void RefuseIfTooLong() const;
    void Open();
    void OpenOrRefuse(std::string_view doing);
    void CloseDatabase();
    void LetGoOfTheFile();
    void NoteTheFileAsLeft();
    bool IsLogAsLeft() const;
    void MakeTheFolderAgain() const;
    void MakeTheTablesItLacks();
    void UseWriteAheadLog();
    void ReadEntries();
    void Replace(SetAsideCause cause, std::string_view why, bool dropOurLog);
    void CheckpointALongLog();
    void Fail(WriteFailure failure);
    void FollowTheFileAtThePath();
    void RefuseIfItCannotBeTold() const;
    void Write();
    void WriteWhole();
    void WriteChanges();
    void WriteRejections();

    std::filesystem::path m_file;
    StoreLock m_lock;
    Replacement m_replacement;
    bool m_writeAheadLog = false;
    /// Set until a write lands in a file that holds everything in memory.
    bool m_writeWhole = true;
    FileIdentity m_opened{FileIdentity::Kind::SaveFile};
    /// Where SQLite keeps the log of the file that the store opened.
    std::filesystem::path m_logFile;
    FileIdentity m_openedLog{FileIdentity::Kind::WriteAheadLog};
    /// Set while the next write begins a log, or writes into the file itself, and so raises the file's generation.
    bool m_logIsNew = true;
    std::unique_ptr<sqlite3, Closer> m_database;
    NameMap<Value> m_entries;
    std::set<std::string> m_changed;
    std::vector<Rejection> m_rejections;
    std::optional<WriteFailure> m_failure;
    std::optional<std::filesystem::path> m_setAside;
    std::size_t m_keptFromSetAside = 0;
    SetAsideCause m_whySetAside = SetAsideCause::CannotBeUsed;
    std::optional<std::filesystem::path> m_logsSetAside;
};

} // namespace posy

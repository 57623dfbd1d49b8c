#pragma once

#include "runtime/host/store/runtime_lock.h"

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace posy {

/// Keeps a second copy of the game away from a save file for as long as it lives, across the file being moved aside,
/// deleted or made again, its folder too, through any spelling of the folder, and also where the file or its folder
/// may only be read. Only a copy of the same user's counts.
class StoreLock {
public:
    explicit StoreLock(std::filesystem::path save) : m_save(std::move(save)) {}
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    /// Takes the lock, or, once held, also holds the save file now at the path. Throws `StoreUnavailable` when another
    /// copy holds either, or when nothing can be locked. Nothing is let go that still guards the path.
    void Take();

    /// What an earlier version left in the lock file for the next, when it ended without closing the save. This one
    /// writes nothing in it, so that a lock file that may only be read locks as well as any.
    const std::string& NoteFound() const { return m_noteFound; }

private:
    void TakeNamesOfTheSave(const std::vector<std::uint64_t>& names);
    void TakeLockFile();
    int OpenLockFile();
    void ReadNote();
    void TakeSaveFile();

    std::filesystem::path m_save;
    bool m_namesTaken = false;
    RuntimeLock m_runtime;
    std::vector<int> m_names;
    int m_lockFile = -1;
    int m_lockFileError = 0;
    std::string m_noteFound;
    int m_saveFile = -1;
    ino_t m_saveInode = 0;
    dev_t m_saveDevice = 0;
};

} // namespace posy

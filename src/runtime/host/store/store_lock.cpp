#include "runtime/host/store/store_lock.h"

#include "runtime/host/store/lock_holders.h"
#include "runtime/host/store/lock_names.h"
#include "runtime/host/store/save_files.h"
#include "runtime/host/store/set_aside.h"
#include "runtime/host/store/store_unavailable.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace posy {
namespace {

// The lock is held first in the player's runtime folder (`RuntimeLock`), on a name for each folder above the save:
// only the player's processes reach it, whatever their network, and no deletion under a running game removes it.
// Where the player has none, the names are sockets bound in the system's abstract namespace instead, which the system
// frees with the process however it ends, and which anyone can work out: so one that another user holds is no copy of
// this player's game, and is passed over. Beside them the lock is held on a file of its own beside the save, which
// outlives every reopening of the save and belongs to that save alone, so that stores of other names can share a
// folder; it still holds where the names do not (a sandbox of its own, a start with no runtime folder beside one with
// it). Where the folder allows no new file, the save file itself is locked: nothing can then delete or replace it
// either. Every copy takes both files, so that one holding only the save is seen by one that could make the lock file.
// A lock on either file that another user holds, who can read it, is no copy of this player's game either.

/// The folders above the save that give a socket's name, nearest first: each name is a file held open.
constexpr std::size_t kMostNames = 16;

bool IsSameFile(int descriptor, const std::filesystem::path& path) {
    struct stat held {
    }, atPath{};
    return fstat(descriptor, &held) == 0 && stat(path.c_str(), &atPath) == 0 && held.st_ino == atPath.st_ino &&
           held.st_dev == atPath.st_dev;
}

std::filesystem::path LockFileOf(const std::filesystem::path& save) {
    return save.string() + std::string(kLockFile);
}

/// What the store makes there is a file with no other name: a FIFO or a device is no file to hold, a link would be held
/// in the place of what it leads to, and another file's second name (the save's, say) would be locked with that file,
/// and removed at the close.
bool IsOwnLockFile(const struct stat& found) {
    return S_ISREG(found.st_mode) && found.st_nlink == 1;
}

/// Anything else at the lock file's name goes aside as it came, as at every other name beside the save.
void SetAsideAStrayLockFile(const std::filesystem::path& save) {
    struct stat found {};
    if (lstat(LockFileOf(save).c_str(), &found) == 0 && !IsOwnLockFile(found))
        SetAsideLogs(save, save, {kLockFile});
}

} // namespace

StoreLock::~StoreLock() {
    // Removed while still held: a copy that opened it meanwhile finds it gone once it has the lock, and makes another.
    if (m_lockFile >= 0 && IsSameFile(m_lockFile, LockFileOf(m_save)))
        unlink(LockFileOf(m_save).c_str());
    for (const int held : {m_lockFile, m_saveFile})
        if (held >= 0)
            close(held);
    for (const int name : m_names)
        close(name);
}

/// The names are taken at the first call and kept for the whole run: the folders that they come from may go, and those
/// made again are guarded by the names of the folders above.
void StoreLock::Take() {
    if (!std::exchange(m_namesTaken, true)) {
        const auto names = LockNamesOf(m_save);
        if (!m_runtime.Take(names, m_save))
            TakeNamesOfTheSave(names);
    }
    if (m_lockFile < 0 || !IsSameFile(m_lockFile, LockFileOf(m_save))) // Gone with its folder, say.
        TakeLockFile();
    TakeSaveFile();
    // Named, where it is there, so that the player knows what to remove.
    if (!m_runtime.IsHeld() && m_lockFile < 0 && m_saveFile < 0 && m_lockFileError)
        throw StoreUnavailable(fmt::format("Cannot open {}: {}.",
                                           m_lockFileError == ENOENT ? m_save.string() : LockFileOf(m_save).string(),
                                           std::strerror(m_lockFileError)));
}

/// Where the system has no such names, or refuses one, the files lock. A name is only bound, never listened on, so
/// that nobody who connects to it can keep the game waiting.
void StoreLock::TakeNamesOfTheSave(const std::vector<std::uint64_t>& names) {
    for (std::size_t each = 0; each < std::min(names.size(), kMostNames); ++each) {
        const std::string text = SocketNameOf(names[each]);
        const int name = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (name < 0)
            return;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, text.data(), text.size()); // A leading zero puts it in no folder.
        const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + text.size());
        if (bind(name, reinterpret_cast<const sockaddr*>(&address), size) == 0) {
            m_names.push_back(name);
            continue;
        }
        const int error = errno;
        close(name);
        if (error == EADDRINUSE && IsNameHeldByThisUser(text))
            throw AlreadyRunning(m_save);
    }
}

void StoreLock::TakeLockFile() {
    const auto path = LockFileOf(m_save);
    for (;;) {
        SetAsideAStrayLockFile(m_save);
        const int file = OpenLockFile();
        if (file < 0)
            return;
        struct stat found {};
        if (fstat(file, &found) != 0 || !IsOwnLockFile(found)) { // Put there since: it goes aside too.
            close(file);
            continue;
        }
        if (flock(file, LOCK_EX | LOCK_NB) != 0) {
            const bool byACopy = IsFileLockedByThisUser(file);
            close(file);
            if (byACopy)
                throw AlreadyRunning(m_save);
            return;
        }
        if (IsSameFile(file, path)) {
            // One made again holds no note, and the one held so far is let go only once it is held.
            if (m_lockFile >= 0) {
                close(std::exchange(m_lockFile, file));
                return;
            }
            m_lockFile = file;
            ReadNote();
            return;
        }
        close(file);
    }
}

/// Opening never waits, whatever came at the name since it was looked at.
int StoreLock::OpenLockFile() {
    const auto path = LockFileOf(m_save);
    int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (file < 0 && (errno == EROFS || errno == EACCES || errno == EPERM))
        file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    m_lockFileError = file < 0 ? errno : 0;
    return file;
}

void StoreLock::ReadNote() {
    std::array<char, 256> note{};
    const ssize_t size = pread(m_lockFile, note.data(), note.size(), 0);
    m_noteFound.assign(note.data(), size > 0 ? static_cast<std::size_t>(size) : 0);
}

/// Only a regular file comes here, so opening it cannot wait for a writer.
void StoreLock::TakeSaveFile() {
    const int file = open(m_save.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat found {};
    if (file < 0 || fstat(file, &found) != 0) {
        if (file >= 0)
            close(file);
        return;
    }
    if (m_saveFile >= 0 && found.st_ino == m_saveInode && found.st_dev == m_saveDevice) {
        close(file);
        return;
    }
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        const bool byACopy = IsFileLockedByThisUser(file);
        close(file);
        if (byACopy)
            throw AlreadyRunning(m_save);
        return;
    }
    if (m_saveFile >= 0)
        close(m_saveFile);
    m_saveFile = file;
    m_saveInode = found.st_ino;
    m_saveDevice = found.st_dev;
}

} // namespace posy

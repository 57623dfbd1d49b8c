#include "runtime/host/store/store_lock.h"

#include "runtime/host/store/digest.h"
#include "runtime/host/store/save_files.h"
#include "runtime/host/store/store_unavailable.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace posy {
namespace {

// The lock is held first on names that no file operation can take away: sockets bound in the system's abstract
// namespace, which the system frees with the process however it ends. Each folder above the save gives one, from its
// identity on the disk and the names that lead from it to the save, so that every spelling of the folder (a link, a
// bind mount) names it alike from where the spellings meet, and a copy started while the save's folder is deleted,
// before the game has made it again, finds the names of the folders that still stand above it held. Anyone can work
// the names out, so one that another user holds is no copy of this player's game, and is passed over. Beside them the
// lock is held on a file of its own beside the save, which outlives every reopening of the save and belongs to that
// save alone, so that stores of other names can share a folder; it still holds where the names do not (a sandbox of
// its own). Where the folder allows no new file, the save file itself is locked: nothing can then delete or replace it
// either. Every copy takes them all, so that one holding only the last is seen by one that could make the lock file.

/// The folders above the save that give a name, nearest first: no deletion under a running game reaches further up.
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

/// What every spelling of a folder shares, and a folder made later in its place does not, though it may get the same
/// number: the time when it was made, where the disk keeps one.
std::optional<std::string> IdentityOf(const std::filesystem::path& folder) {
    struct statx found {};
    if (statx(AT_FDCWD, folder.c_str(), 0, STATX_INO | STATX_BTIME, &found) != 0)
        return std::nullopt;
    if (!(found.stx_mask & STATX_BTIME))
        found.stx_btime = {};
    return fmt::format("{}:{}:{}:{}.{}", found.stx_dev_major, found.stx_dev_minor, found.stx_ino,
                       found.stx_btime.tv_sec, found.stx_btime.tv_nsec);
}

/// A name for each folder above the save that stands, nearest first, from its identity and the way from it down.
/// Only the folders' links are resolved: the save itself may be a link, and what it leads to may change.
std::vector<std::string> NamesOf(const std::filesystem::path& save) {
    std::error_code unknown;
    const auto absolute = std::filesystem::absolute(save, unknown);
    const auto path = std::filesystem::weakly_canonical(absolute.parent_path(), unknown) / absolute.filename();
    std::vector<std::string> names;
    std::filesystem::path below = path.filename();
    for (auto folder = path.parent_path(); names.size() < kMostNames; folder = folder.parent_path()) {
        if (const auto identity = IdentityOf(folder))
            names.push_back(fmt::format("posy-save/{:016x}", Digest::Of(*identity + "/" + below.string())));
        if (folder == folder.parent_path())
            break;
        below = folder.filename() / below;
    }
    return names;
}

/// A copy of the game listens on each name that it holds, so that one that connects learns its user from the system.
/// A name that nobody listens on, or whose queue is full, is not shown to be this user's.
bool IsHeldByThisUser(const sockaddr_un& address, socklen_t size) {
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ucred holder{};
    socklen_t length = sizeof holder;
    const bool known = probe >= 0 && connect(probe, reinterpret_cast<const sockaddr*>(&address), size) == 0 &&
                       getsockopt(probe, SOL_SOCKET, SO_PEERCRED, &holder, &length) == 0;
    if (probe >= 0)
        close(probe);
    return known && holder.uid == geteuid();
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

void StoreLock::Take() {
    TakeNamesOfTheSave();
    if (m_lockFile < 0 || !IsSameFile(m_lockFile, LockFileOf(m_save))) // Gone with its folder, say.
        TakeLockFile();
    TakeSaveFile();
    if (m_lockFile < 0 && m_saveFile < 0) // Named, where it is there, so that the player knows what to remove.
        throw StoreUnavailable(fmt::format("Cannot open {}: {}.",
                                           m_lockFileError == ENOENT ? m_save.string() : LockFileOf(m_save).string(),
                                           std::strerror(m_lockFileError)));
}

/// Taken at the first call and kept for the whole run: the folders that they come from may go, and those made again
/// are guarded by the names of the folders above. Where the system has no such names, or refuses one, the files lock.
void StoreLock::TakeNamesOfTheSave() {
    if (std::exchange(m_namesTaken, true))
        return;
    for (const std::string& text : NamesOf(m_save)) {
        const int name = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (name < 0)
            return;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, text.data(), text.size()); // A leading zero puts it in no folder.
        const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + text.size());
        if (bind(name, reinterpret_cast<const sockaddr*>(&address), size) == 0 && listen(name, SOMAXCONN) == 0) {
            m_names.push_back(name);
            continue;
        }
        const int error = errno;
        close(name);
        if (error == EADDRINUSE && IsHeldByThisUser(address, size))
            throw AlreadyRunning(m_save);
    }
}

/// Each copy that asked who holds a name waits in its queue until answered; a full queue would answer no more.
void StoreLock::AnswerCallers() const {
    for (const int name : m_names)
        for (int caller; (caller = accept4(name, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            close(caller);
}

void StoreLock::TakeLockFile() {
    const auto path = LockFileOf(m_save);
    for (;;) {
        int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (file < 0 && (errno == EROFS || errno == EACCES || errno == EPERM))
            file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (file < 0) {
            m_lockFileError = errno;
            return;
        }
        if (flock(file, LOCK_EX | LOCK_NB) != 0) {
            close(file);
            throw AlreadyRunning(m_save);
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
        close(file);
        throw AlreadyRunning(m_save);
    }
    if (m_saveFile >= 0)
        close(m_saveFile);
    m_saveFile = file;
    m_saveInode = found.st_ino;
    m_saveDevice = found.st_dev;
}

} // namespace posy

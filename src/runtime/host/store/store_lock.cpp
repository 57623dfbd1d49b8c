#include "runtime/host/store/store_lock.h"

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

namespace posy {
namespace {

// The lock is held first on a name that no file operation can take away: a socket's, bound in the system's abstract
// namespace to the save's path, which the system frees with the process however it ends. So a copy started while the
// save's folder is deleted, before the game has made it again, is refused as well. Beside it the lock is held on a
// file of its own beside the save, which outlives every reopening of the save and belongs to that save alone, so that
// stores of other names can share a folder; it still holds where the name does not (another spelling of the same
// folder, a sandbox of its own). Where the folder allows no new file, the save file itself is locked: nothing can then
// delete or replace it either. Every copy takes all three, so that one holding only the last is seen by one that could
// make the lock file.

bool IsSameFile(int descriptor, const std::filesystem::path& path) {
    struct stat held {
    }, atPath{};
    return fstat(descriptor, &held) == 0 && stat(path.c_str(), &atPath) == 0 && held.st_ino == atPath.st_ino &&
           held.st_dev == atPath.st_dev;
}

[[noreturn]] void ThrowRunning(const std::filesystem::path& save) {
    throw StoreUnavailable(fmt::format("The game is already running: {} is in use.", save.string()));
}

std::filesystem::path LockFileOf(const std::filesystem::path& save) {
    return save.string() + std::string(kLockFile);
}

/// The save's path with its folder's links resolved, so that each spelling of a folder names it alike, as far as
/// there is one; the file itself may be replaced by a link.
std::string PathOfTheSave(const std::filesystem::path& save) {
    std::error_code unknown;
    const auto absolute = std::filesystem::absolute(save, unknown);
    const auto folder = std::filesystem::weakly_canonical(absolute.parent_path(), unknown);
    return ((unknown ? absolute.parent_path() : folder) / absolute.filename()).string();
}

/// A short name of its own for a path of any length, the same in every build of the game.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return hash;
}

} // namespace

StoreLock::~StoreLock() {
    // Removed while still held: a copy that opened it meanwhile finds it gone once it has the lock, and makes another.
    if (m_lockFile >= 0 && IsSameFile(m_lockFile, LockFileOf(m_save)))
        unlink(LockFileOf(m_save).c_str());
    for (const int held : {m_lockFile, m_saveFile, m_name})
        if (held >= 0)
            close(held);
}

void StoreLock::Take() {
    TakeNameOfTheSave();
    if (m_lockFile < 0 || !IsSameFile(m_lockFile, LockFileOf(m_save))) // Gone with its folder, say.
        TakeLockFile();
    TakeSaveFile();
    if (m_lockFile < 0 && m_saveFile < 0) // Named, where it is there, so that the player knows what to remove.
        throw StoreUnavailable(fmt::format("Cannot open {}: {}.",
                                           m_lockFileError == ENOENT ? m_save.string() : LockFileOf(m_save).string(),
                                           std::strerror(m_lockFileError)));
}

/// Where the system has no such names, or refuses one, the files alone lock.
void StoreLock::TakeNameOfTheSave() {
    if (m_name >= 0)
        return;
    const int name = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (name < 0)
        return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string text = fmt::format("posy-save/{:016x}", Fnv1a(PathOfTheSave(m_save)));
    std::memcpy(address.sun_path + 1, text.data(), text.size()); // A leading zero puts it in no folder.
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + text.size());
    if (bind(name, reinterpret_cast<const sockaddr*>(&address), size) == 0) {
        m_name = name;
        return;
    }
    const int error = errno;
    close(name);
    if (error == EADDRINUSE)
        ThrowRunning(m_save);
}

void StoreLock::TakeLockFile() {
    const auto path = LockFileOf(m_save);
    for (;;) {
        int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (file < 0 && (errno == EROFS || errno == EACCES || errno == EPERM))
            file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (file < 0) {
            m_lockFileError = errno;
            return;
        }
        if (flock(file, LOCK_EX | LOCK_NB) != 0) {
            close(file);
            ThrowRunning(m_save);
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
        ThrowRunning(m_save);
    }
    if (m_saveFile >= 0)
        close(m_saveFile);
    m_saveFile = file;
    m_saveInode = found.st_ino;
    m_saveDevice = found.st_dev;
}

} // namespace posy

#include "runtime/host/store/store_lock.h"

#include "runtime/host/store/store_unavailable.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace posy {
namespace {

// The lock is held on a file of its own beside the save, which outlives every reopening of the save and belongs to
// that save alone, so that stores of other names can share a folder. Where the folder allows no new file, the save
// file itself is locked: nothing can then delete or replace it either. Every copy takes both, so that one holding
// only the second is seen by one that could make the first.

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
    return save.string() + ".lock";
}

} // namespace

StoreLock::~StoreLock() {
    // Removed while still held: a copy that opened it meanwhile finds it gone once it has the lock, and makes another.
    if (m_lockFile >= 0 && IsSameFile(m_lockFile, LockFileOf(m_save)))
        unlink(LockFileOf(m_save).c_str());
    for (const int held : {m_lockFile, m_saveFile})
        if (held >= 0)
            close(held);
}

void StoreLock::Take() {
    if (m_lockFile < 0 || !IsSameFile(m_lockFile, LockFileOf(m_save))) // Gone with its folder, say.
        TakeLockFile();
    TakeSaveFile();
    if (m_lockFile < 0 && m_saveFile < 0) // Named, where it is there, so that the player knows what to remove.
        throw StoreUnavailable(fmt::format("Cannot open {}: {}.",
                                           m_lockFileError == ENOENT ? m_save.string() : LockFileOf(m_save).string(),
                                           std::strerror(m_lockFileError)));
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

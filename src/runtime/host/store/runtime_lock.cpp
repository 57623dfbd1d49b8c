#include "runtime/host/store/runtime_lock.h"

#include "runtime/host/store/store_unavailable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace posy {
namespace {

constexpr char kFile[] = "posy-lane-saves.lock";

/// Only a folder of the player's that nobody else may write in is trusted: another could put a file there that they
/// hold open.
int OpenRuntimeFolder() {
    const char* path = std::getenv("XDG_RUNTIME_DIR");
    if (!path || path[0] != '/')
        return -1;
    const int folder = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat found {};
    if (folder >= 0 && fstat(folder, &found) == 0 && found.st_uid == geteuid() &&
        !(found.st_mode & (S_IWGRP | S_IWOTH)))
        return folder;
    if (folder >= 0)
        close(folder);
    return -1;
}

/// The file of the player's alone, or none.
int OpenLockFileIn(int folder) {
    const int file = openat(folder, kFile, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat found {};
    if (file >= 0 && fstat(file, &found) == 0 && S_ISREG(found.st_mode) && found.st_uid == geteuid() &&
        !(found.st_mode & (S_IRWXG | S_IRWXO)))
        return file;
    if (file >= 0)
        close(file);
    return -1;
}

/// A lock of the open file itself, not of the process, so that two stores of one process shut each other out too. Any
/// byte that a file may have can be locked, though the file holds none.
int LockByte(int file, std::uint64_t name) {
    struct flock byte {};
    byte.l_type = F_WRLCK;
    byte.l_whence = SEEK_SET;
    byte.l_start = static_cast<off_t>(name >> 1);
    byte.l_len = 1;
    return fcntl(file, F_OFD_SETLK, &byte) == 0 ? 0 : errno;
}

bool IsAtItsName(int folder, int file) {
    struct stat held {
    }, atName{};
    return fstat(file, &held) == 0 && fstatat(folder, kFile, &atName, AT_SYMLINK_NOFOLLOW) == 0 &&
           held.st_ino == atName.st_ino && held.st_dev == atName.st_dev;
}

} // namespace

RuntimeLock::~RuntimeLock() {
    if (m_file >= 0)
        close(m_file);
}

/// The file is never removed, so that no copy can hold one that another no longer finds; but the player may remove it,
/// and a copy that opened it before then takes the one made after.
bool RuntimeLock::Take(const std::vector<std::uint64_t>& names, const std::filesystem::path& save) {
    const int folder = OpenRuntimeFolder();
    if (folder < 0)
        return false;
    int error = 0;
    while (m_file < 0 && !error) {
        const int file = OpenLockFileIn(folder);
        if (file < 0)
            break;
        for (auto name = names.begin(); !error && name != names.end(); ++name)
            error = LockByte(file, *name);
        if (!error && IsAtItsName(folder, file))
            m_file = file;
        else
            close(file);
    }
    close(folder);
    if (error == EAGAIN || error == EACCES)
        throw AlreadyRunning(save);
    return m_file >= 0; // Where the system locks nothing there, the lock beside the save stands in.
}

} // namespace posy

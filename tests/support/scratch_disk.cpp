/*
 * Mounts a tmpfs of limited size on a folder named after the process id, within a private mount
 * namespace. One flag records whether every step worked, and a test must check it first, since
 * `Fill` would otherwise write to the disk that holds the folder.
 */
#include "support/scratch_disk.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace posy {
namespace {

constexpr char kFiller[] = "filler";

std::string Options(std::size_t bytes) {
    return fmt::format("size={}", bytes);
}

} // namespace

ScratchDisk::ScratchDisk(std::size_t bytes)
    : m_folder(std::filesystem::temp_directory_path() / fmt::format("posy-disk-{}", getpid())), m_bytes(bytes) {
    std::filesystem::create_directories(m_folder);
    // In a mount namespace of its own, the disk goes with the process however the test ends.
    m_mounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                mount("posy", m_folder.c_str(), "tmpfs", 0, Options(bytes).c_str()) == 0;
}

ScratchDisk::~ScratchDisk() {
    // Detaching works even while files on the disk are still open.
    if (m_mounted)
        umount2(m_folder.c_str(), MNT_DETACH);
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void ScratchDisk::Fill() {
    const int file = open((m_folder / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const std::vector<char> block(4096, '.');
    // A write cut short still counts as progress; the loop ends at the first that takes nothing,
    // as on a full disk.
    while (write(file, block.data(), block.size()) > 0) {
    }
    close(file);
}

void ScratchDisk::Free() {
    std::filesystem::remove(m_folder / kFiller);
}

/// A mount of the folder over itself takes every path from then on, and is read-only alone.
void ScratchDisk::SetReadOnlyForNewOpenings(bool readOnly) {
    // It takes two calls, because a bind mount ignores the read-only flag until it is remounted.
    // Undoing it detaches the upper mount and uncovers the writable one, which files opened
    // earlier have used throughout.
    const bool done =
        readOnly ? mount(m_folder.c_str(), m_folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                       mount(nullptr, m_folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0
                 : umount2(m_folder.c_str(), MNT_DETACH) == 0;
    if (!done)
        throw std::runtime_error(fmt::format("Cannot mount {} over itself", m_folder.string()));
}

void ScratchDisk::SetReadOnly(bool readOnly) {
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    if (mount("posy", m_folder.c_str(), "tmpfs", flags, Options(m_bytes).c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot remount {}", m_folder.string()));
}

} // namespace posy

/*
 * Answers the store's questions about paths and files, and makes its files and folders, through
 * direct system calls and `std::filesystem`. Nothing is kept between calls, so each answer holds
 * only for the moment it was asked. Failures to read a file or make a folder become
 * `StoreUnavailable`; the path lookups fall back to a plain answer instead.
 */
#include "runtime/host/store/save_files.h"

#include "runtime/host/store/store_unavailable.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace posy {
namespace {

[[noreturn]] void ThrowUnreadable(const std::filesystem::path& file, std::string_view why) {
    throw StoreUnavailable(fmt::format("Cannot read {}: {}.", file.string(), why));
}

} // namespace

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::string Contents(const std::filesystem::path& file, std::uintmax_t limit) {
    // `O_NONBLOCK` lets the open of a pipe that nobody writes to return at once, so that the check
    // below can refuse it.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        ThrowUnreadable(file, std::strerror(errno));
    struct stat found {};
    std::string contents;
    const char* problem = nullptr;
    if (fstat(descriptor, &found) != 0 || !S_ISREG(found.st_mode))
        problem = "it is not a file";
    else if (static_cast<std::uintmax_t>(found.st_size) > limit)
        problem = "it is longer than any of ours";
    // The limit is checked again after each block, as the file may grow after `fstat`.
    while (!problem) {
        char block[1 << 16];
        const ssize_t size = read(descriptor, block, sizeof block);
        if (size < 0 && errno == EINTR)
            continue;
        if (size < 0)
            problem = std::strerror(errno);
        else if (size == 0)
            break;
        else if (contents.append(block, static_cast<std::size_t>(size)).size() > limit)
            problem = "it is longer than any of ours";
    }
    close(descriptor);
    if (problem)
        ThrowUnreadable(file, problem);
    return contents;
}

bool IsOwnFile(const std::filesystem::path& path) {
    struct stat found {};
    return lstat(path.c_str(), &found) == 0 && S_ISREG(found.st_mode);
}

std::filesystem::path LogsBase(const std::filesystem::path& file) {
    std::error_code absent;
    const auto target = std::filesystem::canonical(file, absent);
    // Where nothing is there, or a link leads to nothing, the path itself is the base.
    return absent ? file : target;
}

std::filesystem::path InItsResolvedFolder(const std::filesystem::path& path) {
    std::error_code unknown;
    const auto absolute = std::filesystem::absolute(path, unknown);
    if (unknown)
        return path;
    // With `/a/link` leading to `/b`, `/a/link/save.db` becomes `/b/save.db`, even where `save.db`
    // is itself a link. Folders at the end may be missing.
    const auto folder = std::filesystem::weakly_canonical(absolute.parent_path(), unknown);
    return unknown ? path : folder / absolute.filename();
}

void MakeForThePlayerAlone(const std::filesystem::path& file) {
    const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made >= 0)
        close(made);
}

void MakeFolders(const std::filesystem::path& folder) {
    std::filesystem::path made;
    for (const auto& name : folder) {
        made /= name;
        // For `a/b` this tries `a`, then `a/b`; a name already there is passed over.
        if (mkdir(made.c_str(), S_IRWXU) != 0 && errno != EEXIST)
            throw StoreUnavailable(
                fmt::format("Cannot make a folder for the save file: {}: {}.", made.string(), std::strerror(errno)));
    }
}

} // namespace posy

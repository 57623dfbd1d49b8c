#include "runtime/host/store/save_files.h"

#include "runtime/host/store/digest.h"
#include "runtime/host/store/store_unavailable.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace posy {
namespace {

[[noreturn]] void ThrowUnreadable(const std::filesystem::path& file, std::string_view why) {
    throw StoreUnavailable(fmt::format("Cannot read {}: {}.", file.string(), why));
}

bool IsOdd(const std::filesystem::path& companion, bool isLog) {
    struct stat found {};
    if (lstat(companion.c_str(), &found) != 0)
        return false;
    return !S_ISREG(found.st_mode) || (isLog && static_cast<std::uintmax_t>(found.st_size) > kLongestLogOfOurs);
}

std::string IdentityOf(const struct stat& found) {
    return fmt::format("the file {}:{} of {} bytes, changed at {}.{:09}", found.st_dev, found.st_ino, found.st_size,
                       found.st_mtim.tv_sec, found.st_mtim.tv_nsec);
}

} // namespace

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::string Contents(const std::filesystem::path& file, std::uintmax_t limit) {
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

std::optional<std::string> Fingerprint(const std::filesystem::path& file) {
    struct stat found {};
    if (stat(file.c_str(), &found) != 0)
        return std::nullopt;
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return IdentityOf(found);
    Digest digest;
    std::uintmax_t size = 0;
    bool whole = fstat(descriptor, &found) == 0 && S_ISREG(found.st_mode);
    while (whole) {
        char block[1 << 16];
        const ssize_t read = ::read(descriptor, block, sizeof block);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0) {
            whole = read == 0;
            break;
        }
        digest.Add({block, static_cast<std::size_t>(read)});
        size += static_cast<std::uintmax_t>(read);
    }
    close(descriptor);
    return whole ? fmt::format("{} bytes of digest {:016x}", size, digest.Value()) : IdentityOf(found);
}

bool IsOwnFile(const std::filesystem::path& path) {
    struct stat found {};
    return lstat(path.c_str(), &found) == 0 && S_ISREG(found.st_mode);
}

std::filesystem::path LogsBase(const std::filesystem::path& file) {
    std::error_code absent;
    const auto target = std::filesystem::canonical(file, absent);
    return absent ? file : target;
}

std::vector<std::string_view> LogsBeside(const std::filesystem::path& base) {
    std::vector<std::string_view> found;
    for (const std::string_view log : kLogs)
        if (Exists(base.string() + std::string(log)))
            found.push_back(log);
    return found;
}

std::vector<std::string_view> OddCompanions(const std::filesystem::path& base) {
    std::vector<std::string_view> odd;
    for (const std::string_view companion : kCompanions)
        if (IsOdd(base.string() + std::string(companion), std::ranges::find(kLogs, companion) != kLogs.end()))
            odd.push_back(companion);
    return odd;
}

std::filesystem::path InItsResolvedFolder(const std::filesystem::path& path) {
    std::error_code unknown;
    const auto absolute = std::filesystem::absolute(path, unknown);
    if (unknown)
        return path;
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
        if (mkdir(made.c_str(), S_IRWXU) != 0 && errno != EEXIST)
            throw StoreUnavailable(
                fmt::format("Cannot make a folder for the save file: {}: {}.", made.string(), std::strerror(errno)));
    }
}

} // namespace posy

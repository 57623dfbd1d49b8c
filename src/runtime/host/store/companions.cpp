/*
 * Finds the files that lie beside a save file, by adding each known suffix to its path, and picks
 * out those of an unexpected kind or length.
 */
#include "runtime/host/store/companions.h"

#include "runtime/host/store/save_files.h"

#include <sys/stat.h>

#include <algorithm>

namespace posy {
namespace {

bool IsOdd(const std::filesystem::path& companion, bool isLog) {
    struct stat found {};
    // lstat does not follow links, so a link counts as odd even when it leads to a regular file; a
    // missing companion does not.
    if (lstat(companion.c_str(), &found) != 0)
        return false;
    return !S_ISREG(found.st_mode) || (isLog && static_cast<std::uintmax_t>(found.st_size) > kLongestLogOfOurs);
}

} // namespace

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

} // namespace posy

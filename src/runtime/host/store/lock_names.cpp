#include "runtime/host/store/lock_names.h"

#include "runtime/host/store/digest.h"
#include "runtime/host/store/save_files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <optional>

namespace posy {
namespace {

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

} // namespace

/// Only the folders' links are resolved: the save itself may be a link, and what it leads to may change.
std::vector<std::uint64_t> LockNamesOf(const std::filesystem::path& save) {
    const auto path = InItsResolvedFolder(save);
    std::vector<std::uint64_t> names;
    std::filesystem::path below = path.filename();
    for (auto folder = path.parent_path();; folder = folder.parent_path()) {
        if (const auto identity = IdentityOf(folder))
            names.push_back(Digest::Of(*identity + "/" + below.string()));
        if (folder == folder.parent_path())
            return names;
        below = folder.filename() / below;
    }
}

std::string SocketNameOf(std::uint64_t name) {
    return fmt::format("posy-save/{:016x}", name);
}

} // namespace posy

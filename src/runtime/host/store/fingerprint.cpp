/*
 * Tells a file by its size and digest, falling back to its metadata when the contents cannot be
 * read; a failed `stat` gives none.
 */
#include "runtime/host/store/fingerprint.h"

#include "runtime/host/store/digest.h"
#include "runtime/host/store/save_files.h"
#include "runtime/host/store/store_unavailable.h"

#include <fmt/format.h>
#include <sys/stat.h>

namespace posy {

std::optional<std::string> Fingerprint(const std::filesystem::path& file) {
    struct stat found {};
    if (stat(file.c_str(), &found) != 0)
        return std::nullopt;
    try {
        const std::string contents = Contents(file);
        return fmt::format("{} bytes of digest {:016x}", contents.size(), Digest::Of(contents));
    } catch (const StoreUnavailable&) {
        // These values come from the `stat` made before the reading. The wording differs from the
        // digest form, so the two never compare equal.
        return fmt::format("the file {}:{} of {} bytes, changed at {}.{:09}", found.st_dev, found.st_ino, found.st_size,
                           found.st_mtim.tv_sec, found.st_mtim.tv_nsec);
    }
}

} // namespace posy

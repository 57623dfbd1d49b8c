#include "runtime/host/store/log_note.h"

#include <fmt/format.h>
#include <sys/stat.h>

namespace posy {

std::string IdentityNote(const std::filesystem::path& file) {
    struct stat found {};
    if (stat(file.c_str(), &found) != 0)
        return {};
    return fmt::format("{} {}.{:09}", found.st_size, found.st_mtim.tv_sec, found.st_mtim.tv_nsec);
}

bool IsWriteAheadLogOf(std::string_view note, const std::filesystem::path& file) {
    return note.empty() || note == kCheckpointing || note == IdentityNote(file);
}

} // namespace posy

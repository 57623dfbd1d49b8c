#include "runtime/host/desktop_data_folder.h"

#include "runtime/host/store/save_files.h"
#include "runtime/host/store/store_unavailable.h"

#include <cstdlib>
#include <optional>

namespace posy {
namespace {

/// An absolute path, or none: the freedesktop rules ignore a value that is empty or relative.
std::optional<std::filesystem::path> AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/')
        return std::nullopt;
    return value;
}

std::filesystem::path UserDataFolder() {
    if (auto folder = AbsolutePathIn("XDG_DATA_HOME"))
        return *folder;
    if (auto home = AbsolutePathIn("HOME"))
        return *home / ".local/share";
    throw StoreUnavailable("Cannot find a folder for the save file: HOME is not an absolute path.");
}

} // namespace

std::filesystem::path SaveFileIn(std::string_view folder) {
    const std::filesystem::path path = UserDataFolder() / folder;
    MakeFolders(path);
    return path / "save.db";
}

} // namespace posy

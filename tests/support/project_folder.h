#pragma once

#include "runtime/core/resources.h"

#include <filesystem>

namespace posy {

/// The project's own folder, with assets/ and src/ in it.
inline std::filesystem::path ProjectFolder() {
    return std::filesystem::canonical(InstalledAssets() / "Config").parent_path().parent_path();
}

} // namespace posy

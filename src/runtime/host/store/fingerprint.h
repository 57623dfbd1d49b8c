#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace posy {

/// The file at the path told by its content, alike in every process and as the store tells its own file by it: its
/// size and a digest of all its bytes, or, where it cannot be read, its place on the disk, its size and its time of
/// change. None where nothing is there.
std::optional<std::string> Fingerprint(const std::filesystem::path& file);

} // namespace posy

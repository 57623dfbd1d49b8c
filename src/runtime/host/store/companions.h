#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace posy {

/// The logs that lie beside `base`, of those in `kLogs`.
std::vector<std::string_view> LogsBeside(const std::filesystem::path& base);
/// The companions beside `base` that no store of ours leaves: anything but a file of its own (a FIFO would stop the
/// start until something writes to it, a link to a device would never end), and a log longer than ours can be.
std::vector<std::string_view> OddCompanions(const std::filesystem::path& base);

} // namespace posy

#include "runtime/host/store/save_files.h"

#include "runtime/host/store/store_unavailable.h"

#include <fmt/format.h>

#include <fstream>

namespace posy {

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string contents{std::istreambuf_iterator<char>(stream), {}};
    if (!stream.good() && !stream.eof())
        throw StoreUnavailable(fmt::format("Cannot read {}.", file.string()));
    return contents;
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

} // namespace posy

#include "runtime/host/store/save_files.h"

#include "runtime/host/store/store_unavailable.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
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

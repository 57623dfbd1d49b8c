#pragma once

#include "runtime/host/store/statement.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace posy {

/// A private copy of a file and its logs, in a folder of its own, for SQLite to play the logs into. The folder goes
/// with the copy.
class PrivateCopy {
public:
    PrivateCopy(const std::filesystem::path& file, const std::filesystem::path& base,
                const std::vector<std::string_view>& logs);
    ~PrivateCopy();
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;

    std::filesystem::path File() const { return m_folder / "save.db"; }

    /// Opened as the game opens its own file, so that the logs are played back as they would be there.
    Connection Open() const;

private:
    static void Copy(const std::filesystem::path& from, const std::filesystem::path& to, std::uintmax_t limit);

    std::filesystem::path m_folder;
};

} // namespace posy

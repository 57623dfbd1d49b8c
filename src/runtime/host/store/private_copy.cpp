/*
 * Copies a save file and chosen logs into a fresh temporary folder, where SQLite can play the logs
 * into the copy, and removes that folder afterwards.
 */
#include "runtime/host/store/private_copy.h"

#include "runtime/host/store/save_files.h"
#include "runtime/host/store/store_unavailable.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>

namespace posy {

// Each of `logs` is a suffix: with `-wal`, `base` plus `-wal` is copied to `save.db-wal`, where
// SQLite looks for it.
PrivateCopy::PrivateCopy(const std::filesystem::path& file, const std::filesystem::path& base,
                         const std::vector<std::string_view>& logs) {
    std::error_code unset;
    std::filesystem::path temporary = std::filesystem::temp_directory_path(unset);
    if (unset)
        temporary = "/tmp";
    std::string pattern = temporary / "posy-lane-judge-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw NoRoomToCheck(fmt::format("Cannot check {} in a copy in the temporary folder {}: {}.", file.string(),
                                        temporary.string(), std::strerror(errno)));
    m_folder = pattern;
    try {
        Copy(file, File(), std::numeric_limits<std::uintmax_t>::max());
        for (const std::string_view log : logs)
            Copy(base.string() + std::string(log), File().string() + std::string(log), kLongestLogOfOurs);
    } catch (...) { // A copy that is refused leaves nothing behind.
        // The destructor does not run when the constructor throws, so the folder must go here.
        std::filesystem::remove_all(m_folder, unset);
        throw;
    }
}

PrivateCopy::~PrivateCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

Connection PrivateCopy::Open() const {
    Connection copy(File().string(), SQLITE_OPEN_READWRITE);
    // Set before the first read, this keeps a write-ahead log's index in memory, with no `-shm`
    // file.
    Execute(copy.database.get(), "PRAGMA locking_mode = EXCLUSIVE");
    return copy;
}

void PrivateCopy::Copy(const std::filesystem::path& from, const std::filesystem::path& to, std::uintmax_t limit) {
    MakeForThePlayerAlone(to);
    std::ofstream copy(to, std::ios::binary);
    const std::string contents = Contents(from, limit);
    // A full disk may show only at the flush. Two steps up from
    // /tmp/posy-lane-judge-a1b2c3/save.db give /tmp for the message.
    if (!(copy << contents).flush())
        throw NoRoomToCheck(fmt::format("Cannot check {} in a copy: the temporary folder {} has no room for one.",
                                        from.string(), to.parent_path().parent_path().string()));
}

} // namespace posy

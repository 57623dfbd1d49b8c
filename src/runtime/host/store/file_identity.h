#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>

namespace posy {

/// A file as the store last left it: where it is on the disk, its size and when it last changed. A copy poured into
/// the same file (`cp backup.db save.db`) keeps its place on the disk but not its time of change.
class FileIdentity {
public:
    enum class Found {
        AsLeft,         ///< The same file, unchanged since.
        ChangedInPlace, ///< The same file, changed by something else since.
        Another,        ///< Another file, or none.
    };

    /// Notes the file at the path as it is now; nothing, where there is none.
    void Note(const std::filesystem::path& path);
    void Forget() { m_noted.reset(); }
    Found AtPath(const std::filesystem::path& path) const;

private:
    std::optional<struct stat> m_noted;
};

} // namespace posy

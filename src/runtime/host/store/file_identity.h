#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace posy {

/// A file as the store last left it: where it is on the disk, its size and when it last changed. A copy poured into
/// the same file (`cp backup.db save.db`) keeps its place on the disk but not its time of change, unless it comes
/// within the tick of the file system's clock that the store's own write came in: a file noted that recently is also
/// known by its content. A save file is known by its content always, so that a new time alone (`touch`) is no change.
class FileIdentity {
public:
    /// A save file is told by all its bytes. A write-ahead log is told by its end, as its every frame carries a
    /// checksum of all the log before it, and it may be not yet made, as SQLite makes it only when it is first used.
    enum class Kind { SaveFile, WriteAheadLog };
    enum class Found {
        AsLeft,         ///< The same file, unchanged since; or no log, as none was noted.
        ChangedInPlace, ///< The same file, changed by something else since.
        Another,        ///< Another file, or none where one was noted.
        CannotTell,     ///< Its content could not be read (no descriptor free): a check to be made again later.
    };

    explicit FileIdentity(Kind kind) : m_kind(kind) {}

    /// Notes the file at the path as it is now, or that there is none.
    void Note(const std::filesystem::path& path);
    void Forget() { m_noted.reset(); }
    Found AtPath(const std::filesystem::path& path) const;
    /// The system's error of the last reading that found `CannotTell`.
    int ReadError() const { return m_readError; }

private:
    struct Noted {
        std::optional<struct stat> file;
        /// Noted within the tick of the file system's clock, where the time of change may not yet show a later
        /// change.
        bool recent = false;
        /// The save file's always; the log's where it was noted recently. None where it could not be read, when
        /// the file is then known by its place, size and time alone.
        std::optional<std::uint64_t> digest;
    };

    std::optional<std::uint64_t> Digest(const std::filesystem::path& path) const;

    Kind m_kind;
    std::optional<Noted> m_noted;
    mutable int m_readError = 0;
};

} // namespace posy

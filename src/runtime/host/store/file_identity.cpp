#include "runtime/host/store/file_identity.h"

#include "runtime/host/store/digest.h"
#include "runtime/host/store/save_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <ctime>
#include <string_view>
#include <utility>

namespace posy {
namespace {

/// The coarsest clock that a file system keeps times by (FAT's two seconds). A change within the tick of the time
/// noted would leave that time as it was.
constexpr std::time_t kCoarsestTick = 2;

constexpr std::size_t kLogHeader = 32;
constexpr std::size_t kFrameHeader = 24;

bool MayHideAChange(const struct stat& file) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec < file.st_mtim.tv_sec + kCoarsestTick;
}

bool SameStat(const struct stat& noted, const struct stat& found) {
    return found.st_size == noted.st_size && found.st_mtim.tv_sec == noted.st_mtim.tv_sec &&
           found.st_mtim.tv_nsec == noted.st_mtim.tv_nsec;
}

/// The log's header and that of its last frame, which holds the running checksum of every frame before it.
std::uint64_t LogDigest(int log, off_t size) {
    std::array<char, kLogHeader + kFrameHeader> read{};
    if (size < static_cast<off_t>(kLogHeader) || pread(log, read.data(), kLogHeader, 0) != kLogHeader)
        return Digest::Of({}) ^ static_cast<std::uint64_t>(size);
    const auto byte = [&](int at) { return std::uint32_t{static_cast<unsigned char>(read[at])}; };
    const off_t frame = static_cast<off_t>(kFrameHeader + (byte(8) << 24 | byte(9) << 16 | byte(10) << 8 | byte(11)));
    const off_t frames = (size - static_cast<off_t>(kLogHeader)) / frame;
    if (frames > 0 && pread(log, read.data() + kLogHeader, kFrameHeader,
                            static_cast<off_t>(kLogHeader) + (frames - 1) * frame) != kFrameHeader)
        return Digest::Of({});
    return Digest::Of({read.data(), read.size()}) ^ static_cast<std::uint64_t>(size);
}

} // namespace

/// A save file is known by its content too, so that a change of its time alone (`touch`) is no change. Its content
/// changes only when a log is played into it, so it is read again only when its size or time has changed.
void FileIdentity::Note(const std::filesystem::path& path) {
    struct stat found {};
    const std::optional<Noted> before = std::exchange(m_noted, Noted{});
    if (stat(path.c_str(), &found) != 0)
        return;
    m_noted->file = found;
    m_noted->recent = MayHideAChange(found);
    if (m_kind == Kind::SaveFile && before && before->file && !before->recent && SameStat(*before->file, found))
        m_noted->digest = before->digest;
    else if (m_kind == Kind::SaveFile || m_noted->recent)
        m_noted->digest = Digest(path);
}

FileIdentity::Found FileIdentity::AtPath(const std::filesystem::path& path) const {
    struct stat found {};
    const bool there = stat(path.c_str(), &found) == 0;
    if (m_kind == Kind::WriteAheadLog && m_noted && !m_noted->file && !there)
        return Found::AsLeft;
    if (!m_noted || !m_noted->file || !there || found.st_dev != m_noted->file->st_dev ||
        found.st_ino != m_noted->file->st_ino)
        return Found::Another;
    const bool sameStat = SameStat(*m_noted->file, found);
    if (sameStat && !m_noted->recent)
        return Found::AsLeft;
    // A log noted long enough ago, or a file noted where it could not be read, is known by what the disk keeps.
    if (!m_noted->digest)
        return sameStat ? Found::AsLeft : Found::ChangedInPlace;
    if (!sameStat && m_kind == Kind::WriteAheadLog)
        return Found::ChangedInPlace;
    const auto digest = Digest(path);
    if (!digest)
        return Found::CannotTell;
    return digest == m_noted->digest ? Found::AsLeft : Found::ChangedInPlace;
}

/// None where the file cannot be read now.
std::optional<std::uint64_t> FileIdentity::Digest(const std::filesystem::path& path) const {
    if (m_kind == Kind::WriteAheadLog) {
        const int log = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat found {};
        if (log < 0) {
            m_readError = errno;
            return std::nullopt;
        }
        const auto digest = fstat(log, &found) == 0 ? std::optional(LogDigest(log, found.st_size)) : std::nullopt;
        close(log);
        return digest;
    }
    try {
        return posy::Digest::Of(Contents(path));
    } catch (const std::exception&) {
        m_readError = errno;
        return std::nullopt;
    }
}

} // namespace posy

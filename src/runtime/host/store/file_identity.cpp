#include "runtime/host/store/file_identity.h"

namespace posy {

void FileIdentity::Note(const std::filesystem::path& path) {
    struct stat found {};
    if (stat(path.c_str(), &found) == 0)
        m_noted = found;
    else
        m_noted.reset();
}

FileIdentity::Found FileIdentity::AtPath(const std::filesystem::path& path) const {
    struct stat found {};
    if (!m_noted || stat(path.c_str(), &found) != 0 || found.st_dev != m_noted->st_dev ||
        found.st_ino != m_noted->st_ino)
        return Found::Another;
    const bool unchanged = found.st_size == m_noted->st_size && found.st_mtim.tv_sec == m_noted->st_mtim.tv_sec &&
                           found.st_mtim.tv_nsec == m_noted->st_mtim.tv_nsec;
    return unchanged ? Found::AsLeft : Found::ChangedInPlace;
}

} // namespace posy

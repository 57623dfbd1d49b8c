/*
 * Maps a whole file read-only for as long as the object lives.
 */
#include "runtime/core/mapped_file.h"

#include "runtime/core/fields.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

namespace posy {

MappedFile::MappedFile(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        throw CannotOpen(file.string(), errno);
    m_size = static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END));
    // A length of zero makes `mmap` fail, which is how an empty file ends in the error below.
    m_start = mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    // The mapping outlives its descriptor, and closing before the check covers failure too.
    close(descriptor);
    if (m_start == MAP_FAILED)
        throw AssetError(file.string() + ": cannot be read");
}

MappedFile::~MappedFile() {
    munmap(m_start, m_size);
}

} // namespace posy

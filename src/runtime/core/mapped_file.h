#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace posy {

/// A baked file, seen as memory. Only the parts that are looked at are read.
class MappedFile {
public:
    /// A missing or empty file is an `AssetError`.
    explicit MappedFile(const std::filesystem::path& file);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::span<const std::uint8_t> Bytes() const { return {static_cast<const std::uint8_t*>(m_start), m_size}; }

private:
    void* m_start = nullptr;
    std::size_t m_size = 0;
};

} // namespace posy

#pragma once

#include <cstdint>
#include <string_view>

namespace posy {

/// A 64-bit FNV-1a digest of bytes added in any number of parts: the same in every process and every build, as a
/// name or a file told by it must be.
class Digest {
public:
    Digest& Add(std::string_view bytes) {
        for (const char byte : bytes)
            m_value = (m_value ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
        return *this;
    }
    std::uint64_t Value() const { return m_value; }

    static std::uint64_t Of(std::string_view bytes) { return Digest().Add(bytes).Value(); }

private:
    std::uint64_t m_value = 0xcbf29ce484222325;
};

} // namespace posy

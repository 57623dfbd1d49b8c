/*
 * Places bitmaps left to right on shelves in the newest texture; earlier textures are not filled
 * further.
 */
#include "runtime/render/textures/growing_atlas.h"

#include <algorithm>

namespace posy {
namespace {

constexpr glm::ivec2 kTextureSize{1024};

} // namespace

Region GrowingAtlas::Add(const Bitmap& bitmap) {
    const glm::ivec2 room = m_textures.empty() ? glm::ivec2{0} : m_textures.back().Size();
    if (m_cursor.x + bitmap.size.x > room.x)
        m_cursor = {0, m_shelfBottom};
    // Also true after `Clear`, when the room is zero, which resets the old cursor. A bitmap larger
    // than 1024 gets a texture that fits it.
    if (m_cursor.x + bitmap.size.x > room.x || m_cursor.y + bitmap.size.y > room.y) {
        m_textures.emplace_back(m_renderer, glm::max(kTextureSize, bitmap.size), m_kind);
        m_cursor = {0, 0};
        m_shelfBottom = 0;
    }
    Texture& texture = m_textures.back();
    texture.Write(m_cursor, bitmap.size, bitmap.pixels.data());
    const Vec2 topLeft = Vec2(m_cursor) / Vec2(texture.Size());
    const Vec2 bottomRight = Vec2(m_cursor + bitmap.size) / Vec2(texture.Size());
    m_shelfBottom = std::max(m_shelfBottom, m_cursor.y + bitmap.size.y);
    m_cursor.x += bitmap.size.x;
    // Texture rows run downwards, so the bottom left has the larger y. The deque keeps this
    // pointer valid as textures are added.
    return {&texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

std::size_t GrowingAtlas::Bytes() const {
    std::size_t bytes = 0;
    for (const Texture& texture : m_textures)
        bytes += texture.Bytes();
    return bytes;
}

} // namespace posy

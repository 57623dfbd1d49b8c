#pragma once

#include "runtime/core/geometry.h"
#include "runtime/render/textures/texture.h"

#include <deque>

namespace posy {

/// A rectangle of a texture. `uv.min` is its bottom left.
struct Region {
    Texture* texture = nullptr;
    Rect uv;
};

/// Packs bitmaps that are made while the game runs onto shelves, and adds textures as it needs them.
class GrowingAtlas {
public:
    GrowingAtlas(SDL_Renderer& renderer, Texture::Kind kind) : m_renderer(renderer), m_kind(kind) {}

    /// The region lasts until `Clear`. What lies around it is undefined, so draw from a little inside it.
    Region Add(const Bitmap& bitmap);
    void Clear() { m_textures.clear(); }
    std::size_t Bytes() const;

private:
    SDL_Renderer& m_renderer;
    Texture::Kind m_kind;
    std::deque<Texture> m_textures;
    glm::ivec2 m_cursor{0};
    int m_shelfBottom = 0;
};

} // namespace posy

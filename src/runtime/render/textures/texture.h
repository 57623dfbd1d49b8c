#pragma once

#include "runtime/render/bitmap.h"

#include <cstddef>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace posy {

/// Premultiplied pixels on the graphics card, which take no memory until they are loaded.
class Texture {
public:
    /// Pictures have mipmaps, so that they stay smooth when drawn small. Glyphs are made to size and need none.
    enum class Kind { Pictures, Glyphs };
    /// One texel of the smallest mipmap is this many pixels across.
    static constexpr int kBlock = 4;

    Texture(SDL_Renderer& renderer, glm::ivec2 size, Kind kind) : m_renderer(renderer), m_size(size), m_kind(kind) {}

    /// Replaces a rectangle of it, which for pictures is whole blocks. What was never written is undefined.
    void Write(glm::ivec2 topLeft, glm::ivec2 size, const Pixel* pixels);
    void Unload() { m_texture.reset(); }
    bool IsLoaded() const { return m_texture != nullptr; }

    glm::ivec2 Size() const { return m_size; }
    /// The memory that it takes when loaded.
    std::size_t Bytes() const;
    SDL_Texture* Sdl() const { return m_texture.get(); }

private:
    struct Destroyer {
        void operator()(SDL_Texture* texture) const;
    };

    SDL_Renderer& m_renderer;
    glm::ivec2 m_size;
    Kind m_kind;
    std::unique_ptr<SDL_Texture, Destroyer> m_texture;
};

} // namespace posy

/*
 * Creates an SDL texture at its first write and gives pictures mipmaps through OpenGL. `Write`
 * only marks the mipmaps as stale; `Prepared` rebuilds them, so several writes before a draw cost
 * one rebuild. Drawing code therefore needs the pointer from `Prepared`.
 */
#include "runtime/render/texture.h"

#include "runtime/render/sdl_support.h"

#include <SDL_opengl.h>

#include <utility>

namespace posy {
namespace {

/// SDL's renderer has no mipmaps of its own, but lends its textures to OpenGL.
void MakeMipmaps(SDL_Texture* texture) {
    // Levels 0 to 2, the last a quarter as wide as the texture; `Bytes` counts the same three.
    constexpr float kLastLevel = 2;
    constexpr float kSharpening = -0.6f;
    const auto set = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
    const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    // Without these functions the texture keeps the linear filter that `Write` set.
    if (!set || !generate || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastLevel);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpening);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    generate(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(texture);
}

} // namespace

void Texture::Destroyer::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void Texture::Write(glm::ivec2 topLeft, glm::ivec2 size, const Pixel* pixels) {
    if (!m_texture) {
        m_texture.reset(
            Made(SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, m_size.x, m_size.y),
                 "make a texture"));
        SDL_SetTextureBlendMode(m_texture.get(), PremultipliedBlending());
        SDL_SetTextureScaleMode(m_texture.get(), SDL_ScaleModeLinear);
    }
    const SDL_Rect area{topLeft.x, topLeft.y, size.x, size.y};
    // The source rows are packed, four bytes to a pixel.
    SDL_UpdateTexture(m_texture.get(), &area, pixels, size.x * 4);
    m_mipmapsStale = m_kind == Kind::Pictures;
}

std::size_t Texture::Bytes() const {
    const std::size_t full = static_cast<std::size_t>(m_size.x * m_size.y) * sizeof(Pixel);
    // For 1024 by 1024 pixels that is 4,194,304 + 1,048,576 + 262,144 bytes.
    return m_kind == Kind::Pictures ? full + full / 4 + full / 16 : full;
}

SDL_Texture* Texture::Prepared() {
    if (std::exchange(m_mipmapsStale, false))
        MakeMipmaps(m_texture.get());
    return m_texture.get();
}

} // namespace posy

#include "runtime/render/textures/texture.h"

#include "runtime/render/sdl_support.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <bit>

// SDL's renderer knows no mipmaps, but lends its textures to OpenGL. So SDL makes a texture of one pixel, and we give
// it its real size and levels: adding them to a texture of full size would have the driver copy it.

namespace posy {
namespace {

constexpr int kPictureLevels = std::bit_width(unsigned{Texture::kBlock});
constexpr float kSharpening = -0.6f;
/// The mipmaps of a page are made a few rows at a time, while those are in the cache.
constexpr int kStripRows = 16 * Texture::kBlock;

template <class Function> Function* Gl(const char* name) {
    return reinterpret_cast<Function*>(Made(SDL_GL_GetProcAddress(name), "use OpenGL"));
}

/// Averages each square of four pixels, two channels at a time.
Bitmap Halved(const Pixel* pixels, glm::ivec2 size) {
    constexpr std::uint32_t kLanes = 0x00ff00ff;
    Bitmap half(size / 2);
    Pixel* out = half.pixels.data();
    for (int y = 0; y < size.y; y += 2) {
        for (const Pixel* in = pixels + y * size.x, *end = in + size.x; in < end; in += 2) {
            const auto a = std::bit_cast<std::uint32_t>(in[0]), b = std::bit_cast<std::uint32_t>(in[size.x]);
            const auto c = std::bit_cast<std::uint32_t>(in[1]), d = std::bit_cast<std::uint32_t>(in[size.x + 1]);
            const auto mean = [=](int shift) {
                const std::uint32_t sum =
                    (a >> shift & kLanes) + (b >> shift & kLanes) + (c >> shift & kLanes) + (d >> shift & kLanes);
                return ((sum + 0x00020002) >> 2 & kLanes) << shift;
            };
            *out++ = std::bit_cast<Pixel>(mean(0) | mean(8));
        }
    }
    return half;
}

void AllocateLevels(glm::ivec2 size, int levels) {
    const auto set = Gl<decltype(glTexParameterf)>("glTexParameterf");
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<float>(levels - 1));
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpening);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    set(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const auto allocate = Gl<decltype(glTexImage2D)>("glTexImage2D");
    for (int level = 0; level < levels; ++level, size /= 2)
        allocate(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void WriteLevels(int level, int levels, glm::ivec2 topLeft, glm::ivec2 size, const Pixel* pixels) {
    const auto write = Gl<decltype(glTexSubImage2D)>("glTexSubImage2D");
    write(GL_TEXTURE_2D, level, topLeft.x, topLeft.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (level + 1 < levels)
        WriteLevels(level + 1, levels, topLeft / 2, size / 2, Halved(pixels, size).pixels.data());
}

} // namespace

void Texture::Destroyer::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void Texture::Write(glm::ivec2 topLeft, glm::ivec2 size, const Pixel* pixels) {
    const int levels = m_kind == Kind::Pictures ? kPictureLevels : 1;
    const bool isNew = !m_texture;
    if (isNew) {
        m_texture.reset(Made(SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1),
                             "make a texture"));
        SDL_SetTextureBlendMode(Sdl(), PremultipliedBlending());
    }
    if (SDL_GL_BindTexture(Sdl(), nullptr, nullptr) != 0)
        throw ScreenUnavailable(std::string("cannot use OpenGL: ") + SDL_GetError());
    if (isNew)
        AllocateLevels(m_size, levels);
    for (int row = 0; row < size.y; row += kStripRows) {
        const glm::ivec2 strip{size.x, std::min(kStripRows, size.y - row)};
        WriteLevels(0, levels, topLeft + glm::ivec2{0, row}, strip, pixels + row * size.x);
    }
    SDL_GL_UnbindTexture(Sdl());
}

std::size_t Texture::Bytes() const {
    const std::size_t full = static_cast<std::size_t>(m_size.x * m_size.y) * sizeof(Pixel);
    return m_kind == Kind::Pictures ? full + full / 4 + full / 16 : full;
}

} // namespace posy

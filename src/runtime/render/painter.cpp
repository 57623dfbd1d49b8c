/*
 * Turns shapes, pictures and glyphs into quads in screen pixels with premultiplied colours, and
 * adds them to the batcher in the order of the calls. Pictures outside the clip are dropped before
 * their texture is asked for. Text takes two steps: a pen fixes the pixel grid for the glyphs, and
 * each character is then placed on that grid.
 */
#include "runtime/render/painter.h"

#include "runtime/render/batcher.h"
#include "runtime/render/textures/texture_store.h"

#include <algorithm>
#include <cmath>

namespace posy {
namespace {

/// Larger glyphs are magnified rather than let fill the atlas.
constexpr float kLargestGlyph = 256;
/// From this size up, and in Chinese, whole pixels space the letters evenly enough.
constexpr float kFineSpacingBelow = 48;
constexpr char32_t kFirstWideCharacter = 0x2e80;

Pixel Premultiplied(Color color) {
    const float alpha = std::clamp(color.a, 0.f, 1.f) * 255;
    const auto channel = [&](float value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * alpha + 0.5f);
    };
    // Alpha is rounded by the same rule as the colours, so none exceeds it: (1, 0.5, 0) at alpha
    // 0.5 becomes 128, 64, 0 and 128.
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

int ToSteps(float pixels) {
    return static_cast<int>(std::floor(pixels * GlyphKey::kStepsPerPixel + 0.5f));
}

} // namespace

void Painter::DrawSprite(const Sprite& sprite, const Affine& transform, Color tint) {
    const Affine toScreen = m_toScreen * transform;
    if (tint.a > 0 && m_batcher.Clip().Overlaps(toScreen * sprite.trimmed))
        AddRect(m_textures.Picture(sprite), sprite.trimmed, toScreen, tint);
}

void Painter::DrawSpritePart(const Sprite& sprite, const Rect& part, const Affine& transform, Color tint, bool grey) {
    // The texture holds only the trimmed part of the picture.
    const Rect stored = part.Intersection(sprite.trimmed);
    if (stored.min.x >= stored.max.x || stored.min.y >= stored.max.y || !Shows(transform * stored))
        return;
    const Region whole = grey ? m_textures.GreyPicture(sprite) : m_textures.Picture(sprite);
    // A point's share of the trimmed rectangle is its share of the region: with a trim from 10 to
    // 50, the point 20 lies a quarter of the way along.
    const auto uvOf = [&](Vec2 point) { return whole.uv.At((point - sprite.trimmed.min) / sprite.trimmed.Size()); };
    AddRect({whole.texture, {uvOf(stored.min), uvOf(stored.max)}}, stored, m_toScreen * transform, tint);
}

void Painter::LoadPageOf(const Sprite& sprite) {
    // The region is dropped; asking for it is the purpose.
    m_textures.Picture(sprite);
}

void Painter::FillRect(const Rect& rect, const Affine& transform, Color color) {
    AddRect({}, rect, m_toScreen * transform, color);
}

void Painter::FillQuad(const std::array<Corner, 4>& corners, const Affine& transform) {
    Quad quad;
    std::ranges::transform(corners, quad.begin(), [&](const Corner& corner) {
        return Vertex{m_toScreen * (transform * corner.position), Premultiplied(corner.color), Vec2{0}};
    });
    m_batcher.Add(nullptr, quad);
}

Painter::Pen Painter::MakePen(const Affine& transform, float fontSize, float scale) const {
    // The bounds keep the glyphs between 1 and 256 pixels. Font size 36 at scale 1, on a screen
    // with 2 pixels to a unit, gives density 2 and glyphs of 72 pixels. The font size must be
    // above 0. One axis is enough for the screen's scale, since that transform does not turn.
    const float density = std::clamp(scale * m_toScreen.x.x, 1 / fontSize, kLargestGlyph / fontSize);
    Affine toScreen = m_toScreen * transform * Affine::From(Vec2{0}, 0, Vec2{1 / density});
    // Where the glyphs' pixels are the size of the screen's, they are laid exactly on them.
    if (glm::distance(toScreen.x, Vec2{1, 0}) + glm::distance(toScreen.y, Vec2{0, -1}) < 1e-3f)
        toScreen.origin = glm::round(toScreen.origin);
    return {toScreen, density, fontSize};
}

void Painter::DrawGlyph(const Pen& pen, char32_t character, Vec2 position, float outline, Color color) {
    if (character <= ' ')
        return;
    const float size = pen.fontSize * pen.density;
    const Vec2 exact = position * pen.density;
    Vec2 pixel = glm::floor(exact + 0.5f);
    // The pen's limit of 256 pixels is 1024 steps, which fits the key's 16 bits.
    GlyphKey key{character, static_cast<std::uint16_t>(ToSteps(size)),
                 static_cast<std::uint8_t>(std::clamp(ToSteps(outline * pen.density), 0, 255))};
    // Small letters get a part of a pixel in the glyph itself: at 10.6 the quad stands on pixel 10
    // and the shift is 2 quarters. The shift is cut down, not rounded, so it stays from 0 to 3 and
    // a look has at most four variants.
    if (size < kFineSpacingBelow && character < kFirstWideCharacter) {
        pixel.x = std::floor(exact.x);
        key.shift = static_cast<std::uint8_t>((exact.x - pixel.x) * GlyphKey::kStepsPerPixel);
    }
    const TextureStore::Glyph& glyph = m_textures.GetGlyph(key);
    AddRect(glyph.region, {glyph.box.min + pixel, glyph.box.max + pixel}, pen.toScreen, color);
}

bool Painter::Shows(const Rect& worldRect) const {
    return m_batcher.Clip().Overlaps(m_toScreen * worldRect);
}

void Painter::NarrowClip(const Rect& worldRect) {
    // An intersection can only shrink the clip. `Renderer::Paint` sets it anew before each
    // graphic.
    m_batcher.SetClip(m_batcher.Clip().Intersection(m_toScreen * worldRect));
}

void Painter::AddRect(const Region& region, const Rect& rect, const Affine& toScreen, Color color) {
    const Pixel tint = Premultiplied(color);
    const Rect& uv = region.uv;
    // Positions and texture coordinates go round the rectangle in the same order; a mismatch would
    // twist the picture.
    m_batcher.Add(region.texture, {{{toScreen * rect.min, tint, uv.min},
                                    {toScreen * Vec2{rect.max.x, rect.min.y}, tint, {uv.max.x, uv.min.y}},
                                    {toScreen * rect.max, tint, uv.max},
                                    {toScreen * Vec2{rect.min.x, rect.max.y}, tint, {uv.min.x, uv.max.y}}}});
}

} // namespace posy

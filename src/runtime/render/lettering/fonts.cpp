/*
 * Measures characters and turns them into bitmaps with stb_truetype. The constructor loads the
 * faces in order of preference, and later calls only read them. Measuring and rasterising choose
 * the face by the same search, so a character's advance and its shape come from the same font. An
 * outline is made by growing the finished coverage, not the curves.
 */
#include "runtime/render/lettering/fonts.h"

#include "runtime/core/mapped_file.h"
#include "runtime/core/resources.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

namespace posy {
namespace {

using Coverage = std::vector<std::uint8_t>;

/// Stamps a disc on each pixel of the shape's edge. `reach` pixels all round the shape must be empty.
Coverage Grow(const Coverage& shape, int width, float radius, int reach) {
    struct Tap {
        int offset;
        int strength;
    };
    std::vector<Tap> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // The strength falls by 255 for each pixel away from the centre and is negative past
            // the radius, which softens the rim. With radius 2, the tap at (2, 1) is 2.24 away and
            // has strength -60, so a full source pixel gives 195 there.
            if (const float depth = radius - glm::length(Vec2(x, y)); depth > -1)
                disc.push_back({y * width + x, static_cast<int>(depth * 255)});
        }
    }
    Coverage grown = shape;
    for (int i = 0; i < std::ssize(shape); ++i) {
        const std::uint8_t* source = &shape[static_cast<std::size_t>(i)];
        // Pixels inside the shape add nothing that its edge does not. Empty ones are passed over
        // before their neighbours are read, so the empty border keeps these reads inside the
        // buffer.
        if (*source == 0 || (source[-1] & source[1] & source[-width] & source[width]) == 255)
            continue;
        std::uint8_t* target = grown.data() + i;
        // The lower bound is what the target already has, so overlapping discs keep the strongest
        // value, whatever their order.
        for (const auto [offset, strength] : disc)
            target[offset] = static_cast<std::uint8_t>(std::clamp<int>(strength + *source, target[offset], 255));
    }
    return grown;
}

} // namespace

struct Fonts::Face {
    explicit Face(const std::filesystem::path& path) : file(path) {
        const std::uint8_t* bytes = file.Bytes().data();
        const int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
        if (offset < 0 || !stbtt_InitFont(&info, bytes, offset))
            throw AssetError(path.string() + ": not a font");
        unit = stbtt_ScaleForMappingEmToPixels(&info, 1);
    }

    /// 0 is the box that stands for a missing character.
    int GlyphOf(char32_t character) const { return stbtt_FindGlyphIndex(&info, static_cast<int>(character)); }

    // `info` points into these bytes, so the file must stay open as long as the face is used.
    MappedFile file;
    stbtt_fontinfo info{};
    float unit = 0;
};

Fonts::Fonts() {
    for (const char* name : {"Quicksand-Bold.ttf", "wqy-microhei.ttc"})
        m_faces.push_back(std::make_unique<Face>(InstalledAssets() / "Fonts" / name));
}

// Defined here because destroying the faces needs the full `Face` type.
Fonts::~Fonts() = default;

const Fonts::Face& Fonts::FaceOf(char32_t character) const {
    const auto face = std::ranges::find_if(m_faces, [&](const auto& each) { return each->GlyphOf(character) != 0; });
    // When no face has the character, the first one supplies its box for missing characters.
    return face != m_faces.end() ? **face : *m_faces.front();
}

bool Fonts::Has(char32_t character) const {
    return FaceOf(character).GlyphOf(character) != 0;
}

float Fonts::Advance(char32_t character, char32_t next) const {
    const Face& face = FaceOf(character);
    const int glyph = face.GlyphOf(character);
    int advance = 0;
    stbtt_GetGlyphHMetrics(&face.info, glyph, &advance, nullptr);
    // Kerning pairs are glyph numbers of one font, so there is none across two faces.
    if (next != 0 && &FaceOf(next) == &face)
        advance += stbtt_GetGlyphKernAdvance(&face.info, glyph, face.GlyphOf(next));
    return static_cast<float>(advance) * face.unit;
}

GlyphBitmap Fonts::Rasterise(GlyphKey key) const {
    constexpr float kStep = 1.f / GlyphKey::kStepsPerPixel;
    const Face& face = FaceOf(key.character);
    const int glyph = face.GlyphOf(key.character);
    const float scale = face.unit * key.size * kStep;
    const float shift = key.shift * kStep;
    const float outline = key.outline * kStep;

    glm::ivec2 topLeft, bottomRight;
    stbtt_GetGlyphBitmapBoxSubpixel(&face.info, glyph, scale, scale, shift, 0, &topLeft.x, &topLeft.y, &bottomRight.x,
                                    &bottomRight.y);
    const glm::ivec2 ink = bottomRight - topLeft;
    const int reach = static_cast<int>(std::ceil(outline));
    const int border = reach + 1;
    // One pixel more than the growth needs stays empty. stb's box has y down: from (1, -20) to
    // (15, 4) without an outline, the bitmap is 16 by 26 and its corner is (0, -5).
    GlyphBitmap result{Bitmap(ink + 2 * border), glm::ivec2(topLeft.x, -bottomRight.y) - border};

    const int width = result.bitmap.size.x;
    Coverage coverage(result.bitmap.pixels.size());
    stbtt_MakeGlyphBitmapSubpixel(&face.info, coverage.data() + border * width + border, ink.x, ink.y, width, scale,
                                  scale, shift, 0, glyph);
    if (reach > 0)
        coverage = Grow(coverage, width, outline, reach);
    // White premultiplied by its coverage has the same value in all channels.
    std::ranges::transform(coverage, result.bitmap.pixels.begin(), [](std::uint8_t c) { return Pixel{c, c, c, c}; });
    return result;
}

} // namespace posy

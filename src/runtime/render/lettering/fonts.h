#pragma once

#include "runtime/core/context.h"
#include "runtime/render/bitmap.h"

#include <memory>
#include <vector>

namespace posy {

/// One look of one character. Its lengths are in quarters of a pixel.
struct GlyphKey {
    static constexpr int kStepsPerPixel = 4;

    char32_t character = 0;
    std::uint16_t size = 0;
    std::uint8_t outline = 0; ///< How far the shape is grown all round.
    std::uint8_t shift = 0;   ///< How far right of a pixel's edge the pen stands.
};

/// A white shape with an empty border.
struct GlyphBitmap {
    Bitmap bitmap;
    glm::ivec2 corner; ///< Its bottom left, in pixels from the pen, y up.
};

/// The game's lettering: a Latin face that falls back to a Chinese one. It needs no window.
class Fonts : public Singleton<Fonts> {
public:
    Fonts();
    ~Fonts() override;

    bool Has(char32_t character) const;
    /// How far the pen moves from `character` to `next` (0 for none), at a font size of 1.
    float Advance(char32_t character, char32_t next) const;
    GlyphBitmap Rasterise(GlyphKey key) const;

private:
    struct Face;
    const Face& FaceOf(char32_t character) const;

    std::vector<std::unique_ptr<Face>> m_faces;
};

} // namespace posy

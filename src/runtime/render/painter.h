#pragma once

#include "runtime/render/sprite.h"

#include <array>

namespace posy {

class Batcher;
class TextureStore;
struct Region;

/// What a `Graphic` draws with. It keeps the order of the calls, and batches them.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Color color;
    };

    /// Writes one text. Its glyphs lie on a grid of their own pixels.
    struct Pen {
        Affine toScreen; ///< From that grid.
        float density;   ///< Its pixels to a unit of the text.
        float fontSize;
    };

    /// `toScreen` leads from the world to the screen's pixels, and neither turns nor skews.
    Painter(Batcher& batcher, TextureStore& textures, const Affine& toScreen)
        : m_batcher(batcher), m_textures(textures), m_toScreen(toScreen) {}

    /// Draws a picture at its own size, with its anchor on the origin of `transform`.
    void DrawSprite(const Sprite& sprite, const Affine& transform, Color tint);
    /// Draws a part of a picture, in its place within the whole.
    void DrawSpritePart(const Sprite& sprite, const Rect& part, const Affine& transform, Color tint, bool grey);
    /// Has the page of a picture loaded in this frame, as if the picture were drawn.
    void LoadPageOf(const Sprite& sprite);
    /// Fills a rectangle with one colour.
    void FillRect(const Rect& rect, const Affine& transform, Color color);
    /// Fills a convex shape with colours that blend from corner to corner.
    void FillQuad(const std::array<Corner, 4>& corners, const Affine& transform);

    /// The glyphs are sharpest where `transform` magnifies by `scale`; each new scale makes new ones.
    Pen MakePen(const Affine& transform, float fontSize, float scale) const;
    /// Draws a character from a point of its baseline, grown all round by `outline`.
    void DrawGlyph(const Pen& pen, char32_t character, Vec2 position, float outline, Color color);

    /// Whether any of a rectangle of the world is inside the screen and the current clip.
    bool Shows(const Rect& worldRect) const;
    /// Keeps the rest of what this graphic draws inside a rectangle of the world.
    void NarrowClip(const Rect& worldRect);

private:
    void AddRect(const Region& region, const Rect& rect, const Affine& toScreen, Color color);

    Batcher& m_batcher;
    TextureStore& m_textures;
    Affine m_toScreen;
};

} // namespace posy

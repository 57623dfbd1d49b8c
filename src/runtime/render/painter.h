#pragma once

#include "runtime/render/sprite.h"

namespace posy {

/// What a `Graphic` draws with. It keeps the order of the calls, and batches them.
class Painter {
public:
    /// Draws a picture at its own size, with its anchor on the origin of `transform`.
    void DrawSprite(const Sprite& sprite, const Affine& transform, Color tint);
    /// Fills a rectangle with one colour.
    void FillRect(const Rect& rect, const Affine& transform, Color color);
};

} // namespace posy

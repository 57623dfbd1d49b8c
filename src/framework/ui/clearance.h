#pragma once

#include "runtime/core/geometry.h"

#include <span>
#include <vector>

namespace posy {

class Object;

/// The rectangles of all that draws at and below `top`: shown, not faded out, with a picture or a text.
std::vector<Rect> DrawnRects(const Object& top);
/// The box around all of those; an empty box at `top` when nothing draws.
Rect DrawnBounds(const Object& top);

/// How far to raise `panel` (to lower it, when negative), between `lowest` and `highest`, so that each of `others`
/// that it reaches lies wholly under it, or `margin` clear of it: the nearest such rise to 0, or 0 when none will do.
/// A panel that only partly spans one across can only stand clear of it.
float ClearingRise(const Rect& panel, std::span<const Rect> others, float margin, float lowest, float highest);

} // namespace posy

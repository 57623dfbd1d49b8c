#pragma once

#include "runtime/scene/graphic.h"

#include <optional>

namespace posy {

/// Fills the object's rectangle with its colour, except for a hole with a soft edge.
///
/// Layout: `"holeBackdrop": { "color" }`.
class HoleBackdrop : public Graphic {
public:
    void Configure(const Fields& settings) override;
    void Draw(Painter& painter, const Affine& transform, Color tint) override;

    /// All inside the hole is clear; the colour fades in around it. A large radius makes a circle or a capsule.
    void SetHole(Rect worldRect, float cornerRadius);
    void ClearHole() { m_hole.reset(); }
    const std::optional<Rect>& Hole() const { return m_hole; }

private:
    std::optional<Rect> m_hole;
    float m_cornerRadius = 0;
};

} // namespace posy

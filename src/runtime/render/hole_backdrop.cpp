#include "runtime/render/hole_backdrop.h"

#include "runtime/core/fields.h"
#include "runtime/render/painter.h"

#include <algorithm>

namespace posy {
namespace {

constexpr float kSoftEdge = 24;
constexpr int kPointsPerCorner = 13;

/// A point of the hole's rim, and the way out from it.
struct Spoke {
    Vec2 rim;
    Vec2 direction;
};

/// Counter-clockwise from the top of the right side.
Spoke SpokeAt(int index, const Rect& hole, float radius) {
    constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};
    const int corner = index / kPointsPerCorner % 4;
    const float turn = static_cast<float>(index % kPointsPerCorner) / (kPointsPerCorner - 1);
    const Vec2 direction = Affine::From(Vec2{0}, 90 * (static_cast<float>(corner) + turn), Vec2{1}).x;
    const Rect centres{hole.min + radius, hole.max - radius};
    return {centres.At(kCorners[static_cast<std::size_t>(corner)]) + direction * radius, direction};
}

} // namespace

void HoleBackdrop::Configure(const Fields& settings) {
    SetColor(settings.Get("color", GetColor()));
}

void HoleBackdrop::SetHole(Rect worldRect, float cornerRadius) {
    m_hole = worldRect;
    m_cornerRadius = std::min({cornerRadius, worldRect.Size().x / 2, worldRect.Size().y / 2});
}

void HoleBackdrop::Draw(Painter& painter, const Affine& transform, Color tint) {
    if (!m_hole)
        return painter.FillRect(Obj().LocalRect(), transform, tint);

    // Two rings around the hole: the soft edge, and a solid one that reaches past the rectangle and is cut to it.
    const Rect area = transform * Obj().LocalRect();
    const float beyond = kSoftEdge + glm::length(area.Size()) + glm::distance(area.Center(), m_hole->Center());
    painter.NarrowClip(area);
    for (int i = 0; i < 4 * kPointsPerCorner; ++i) {
        const Spoke a = SpokeAt(i, *m_hole, m_cornerRadius);
        const Spoke b = SpokeAt(i + 1, *m_hole, m_cornerRadius);
        const auto ring = [&](float inner, Color innerColor, float outer) {
            painter.FillQuad({{{a.rim + a.direction * inner, innerColor},
                               {a.rim + a.direction * outer, tint},
                               {b.rim + b.direction * outer, tint},
                               {b.rim + b.direction * inner, innerColor}}},
                             {});
        };
        ring(0, tint.Faded(0), kSoftEdge);
        ring(kSoftEdge, tint, beyond);
    }
}

} // namespace posy

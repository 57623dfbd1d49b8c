/*
 * Turns a frame's quads into vertex and index lists, one texture to a batch, to be drawn in order.
 * `Begin` must come first, as it sets the grid's scale and opens the clip to the whole screen.
 * `Add` drops or cuts a quad by the clip, then `ClaimBatch` finds its batch by comparing grid
 * cells as bits. Cells are coarser than quads, so a near miss may cost an extra batch but does not
 * change the order of what overlaps.
 */
#include "runtime/render/batcher.h"

#include <algorithm>
#include <cmath>

namespace posy {
namespace {

/// A quad gains at most one corner from each side of a clip; the rest is room for a twisted one.
struct Polygon {
    std::array<Vertex, 20> corners;
    std::size_t count = 0;
};

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    const auto channel = [&](std::uint8_t Pixel::*which) {
        // Rounded, as the cast alone would drop the fraction: halfway from 0 to 255 is 127.5,
        // which gives 128.
        return static_cast<std::uint8_t>(std::lround(std::lerp(from.color.*which, to.color.*which, t)));
    };
    return {glm::mix(from.position, to.position, t),
            {channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)},
            glm::mix(from.uv, to.uv, t)};
}

/// What lies on the `side` (1 or -1) of `edge` along an axis.
Polygon Cut(const Polygon& polygon, int axis, float edge, float side) {
    Polygon rest;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.corners[i];
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        // A depth is positive on the side that is kept, so a `side` of -1 turns the test round for
        // the far edges.
        const float fromDepth = (from.position[axis] - edge) * side;
        const float toDepth = (to.position[axis] - edge) * side;
        if (fromDepth >= 0)
            rest.corners[rest.count++] = from;
        // Strictly less, so that a corner right on the edge, kept above, is not added twice. From
        // x = 2 to x = 10 with the edge at 4, the depths are -2 and 6, and t = -2 / -8 = 0.25
        // gives x = 4.
        if (fromDepth * toDepth < 0)
            rest.corners[rest.count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
    }
    return rest;
}

// A turned quad can miss the clip though its bounds meet it; the result then has no corners, and
// `Add` drops it.
Polygon Clipped(const Quad& quad, const Rect& clip) {
    Polygon polygon{{quad[0], quad[1], quad[2], quad[3]}, quad.size()};
    for (int axis = 0; axis < 2; ++axis)
        polygon = Cut(Cut(polygon, axis, clip.min[axis], 1), axis, clip.max[axis], -1);
    return polygon;
}

Rect BoundsOf(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    return {glm::min(glm::min(a.position, b.position), glm::min(c.position, d.position)),
            glm::max(glm::max(a.position, b.position), glm::max(c.position, d.position))};
}

/// Adds a convex shape as a fan of triangles. For a quad the count is known, and the loops unroll.
template <std::size_t Count> void Append(Batcher::Batch& batch, std::span<const Vertex, Count> corners) {
    const int first = static_cast<int>(batch.vertices.size());
    for (const Vertex& corner : corners)
        batch.vertices.push_back(corner);
    // With 8 vertices already in the batch, a quad adds the triangles 8 9 10 and 8 10 11.
    for (int corner = 2; corner < std::ssize(corners); ++corner) {
        batch.indices.push_back(first);
        batch.indices.push_back(first + corner - 1);
        batch.indices.push_back(first + corner);
    }
}

} // namespace

void Batcher::Begin(const Rect& screen) {
    m_batchCount = 0;
    m_screen = m_clip = screen;
    m_cellsPerUnit = Vec2(kColumns, kRows) / screen.Size();
}

void Batcher::Add(Texture* texture, const Quad& quad) {
    const Rect bounds = BoundsOf(quad);
    const Rect visible = bounds.Intersection(m_clip);
    // Negated so that bounds with a NaN are dropped along with empty ones.
    if (!(visible.min.x < visible.max.x && visible.min.y < visible.max.y))
        return;
    // The graphics card cuts at the screen's own edge for nothing.
    if (visible == bounds || m_clip == m_screen)
        Append(ClaimBatch(texture, visible), std::span(quad));
    else if (const Polygon polygon = Clipped(quad, m_clip); polygon.count >= 3)
        Append(ClaimBatch(texture, visible), std::span(polygon.corners).first(polygon.count));
}

Batcher::Batch& Batcher::ClaimBatch(Texture* texture, const Rect& bounds) {
    // Nothing can get beneath the first batch, so what it covers is of no interest.
    if (m_batchCount == 1 && m_batches[0].texture == texture)
        return m_batches[0];

    const auto cellOf = [&](Vec2 point) {
        // A point on the screen's right edge falls in column 64, and is clamped to 63.
        return glm::clamp(glm::ivec2((point - m_screen.min) * m_cellsPerUnit), {0, 0}, {kColumns - 1, kRows - 1});
    };
    const glm::ivec2 low = cellOf(bounds.min);
    const glm::ivec2 high = cellOf(bounds.max);
    // Sets the bits from `low.x` to `high.x`: columns 2 to 4 give binary 11100. Both shifts stay
    // below 64, as the cells are clamped.
    const std::uint64_t columns = (~0ull << low.x) & (~0ull >> (kColumns - 1 - high.x));
    const auto rowsOf = [&](Batch& batch) { return std::span(batch.covered).subspan(low.y, high.y - low.y + 1); };

    Batch* chosen = nullptr;
    // Goes from the newest batch down, noting the earliest of this texture, and stops at the first
    // batch that shares a cell with the quad. That batch may itself be joined, since the quad is
    // added after what it holds, but none beneath it may.
    for (std::size_t i = m_batchCount; i-- > 0;) {
        Batch& batch = m_batches[i];
        if (batch.texture == texture)
            chosen = &batch;
        if (i == 0 || std::ranges::any_of(rowsOf(batch), [&](std::uint64_t row) { return row & columns; }))
            break;
    }
    Batch& batch = chosen ? *chosen : NewBatch(texture);
    for (std::uint64_t& row : rowsOf(batch))
        row |= columns;
    return batch;
}

Batcher::Batch& Batcher::NewBatch(Texture* texture) {
    // Growing the list moves the batches, so no reference to one may be held across this call.
    if (m_batchCount == m_batches.size())
        m_batches.emplace_back();
    Batch& batch = m_batches[m_batchCount++];
    batch.texture = texture;
    batch.vertices.clear();
    batch.indices.clear();
    // A batch reused from the last frame would otherwise seem to cover cells that it no longer
    // does.
    batch.covered = {};
    return batch;
}

} // namespace posy

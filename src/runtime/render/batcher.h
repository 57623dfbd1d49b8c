#pragma once

#include "runtime/core/geometry.h"
#include "runtime/render/bitmap.h"

#include <array>
#include <span>
#include <vector>

namespace posy {

class Texture;

struct Vertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
};

/// Four corners in order around a convex shape.
using Quad = std::array<Vertex, 4>;

/// Culls and clips quads, and sorts them into few batches of one texture each. A quad joins the earliest batch that
/// it can without getting beneath anything that it overlaps, so the picture is as if they were drawn one by one.
class Batcher {
public:
    /// The screen is a grid of cells, by which overlaps are judged. Thin rows keep the lines of a list apart, even
    /// while its form is still unfolding.
    static constexpr int kColumns = 64;
    static constexpr int kRows = 256;

    struct Batch {
        Texture* texture = nullptr; ///< Null for plain colour.
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::array<std::uint64_t, kRows> covered{}; ///< A bit for each cell of each row.
    };

    /// Starts a frame. It keeps the memory of the last, so that a steady frame allocates nothing.
    void Begin(const Rect& screen);
    void SetClip(const Rect& clip) { m_clip = clip; }
    const Rect& Clip() const { return m_clip; }
    void Add(Texture* texture, const Quad& quad);

    std::span<const Batch> Batches() const { return std::span(m_batches).first(m_batchCount); }

private:
    Batch& ClaimBatch(Texture* texture, const Rect& bounds);
    Batch& NewBatch(Texture* texture);

    std::vector<Batch> m_batches;
    std::size_t m_batchCount = 0;
    Rect m_screen;
    Vec2 m_cellsPerUnit{0};
    Rect m_clip;
};

} // namespace posy

/*
 * Draws a picture, a part of one, or a flat colour on the rectangle of an object. The setters and
 * the layout settings only store state, and drawing reads it. A whole picture at its own size, or
 * fitted without slices, goes straight to the painter. The rest is reduced to a filled rectangle
 * that serves as the crop of a brush, and the brush's ways of laying the picture end in one
 * stretch routine, where the cutting is done.
 */
#include "runtime/render/image.h"

#include "runtime/render/painter.h"
#include "runtime/scene/layout.h"

#include <algorithm>
#include <array>

namespace posy {
namespace {

/// Lays parts of one picture on rectangles of an object, and leaves out what falls outside `crop`.
struct Brush {
    Painter& painter;
    const Sprite& sprite;
    const Affine& transform;
    Color tint;
    bool grey;
    Rect crop;

    // The crop is taken back into the picture's own coordinates, so that the source is cut and the
    // scale stays. A part from 0 to 100 on a target from 0 to 200 has scale 2; a crop that ends at
    // 50 keeps the part from 0 to 25.
    void Stretch(const Rect& part, const Rect& target) const {
        const Vec2 scale = target.Size() / glm::max(part.Size(), 1e-3f);
        // A slice without an inset has an empty target and ends here, before the divisions by
        // `scale`.
        if (scale.x <= 0 || scale.y <= 0)
            return;
        const Vec2 offset = target.min - part.min * scale;
        const Rect kept = part.Intersection({(crop.min - offset) / scale, (crop.max - offset) / scale});
        painter.DrawSpritePart(sprite, kept, transform * Affine::From(offset, 0, scale), tint, grey);
    }

    void Centre(const Rect& target, float scale) const {
        Stretch(sprite.canvas, Rect::Around(target.Center(), sprite.canvas.Size() * scale));
    }

    // Starts at the bottom left; the last column and row may stick out and are cut by the crop. On
    // a width of 100, tiles of 40 start at 0, 40 and 80. The canvas must have a size, or the loops
    // would not advance.
    void Tile(const Rect& target) const {
        const Vec2 size = sprite.canvas.Size();
        for (Vec2 corner = target.min; corner.y < target.max.y; corner.y += size.y) {
            for (corner.x = target.min.x; corner.x < target.max.x; corner.x += size.x)
                Stretch(sprite.canvas, {corner, corner + size});
        }
    }

    void Slice(const Rect& target, float insetScale) const {
        const auto lines = [&](const Rect& rect, float scale) {
            return std::array{rect.min, rect.min + sprite.sliceMin * scale, rect.max - sprite.sliceMax * scale,
                              rect.max};
        };
        const auto cell = [](const std::array<Vec2, 4>& at, std::size_t column, std::size_t row) {
            return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
        };
        // The insets keep their size in the picture and are scaled only on the target, so the
        // middle cells take up the difference.
        const auto from = lines(sprite.canvas, 1);
        const auto to = lines(target, insetScale);
        for (std::size_t i = 0; i < 9; ++i)
            Stretch(cell(from, i % 3, i / 3), cell(to, i % 3, i / 3));
    }
};

/// Centres `canvas` on `target`, as large as fits whole.
Affine Fitted(const Rect& canvas, const Rect& target) {
    const Vec2 toFit = target.Size() / canvas.Size();
    const float scale = std::max(std::min(toFit.x, toFit.y), 0.f);
    return {{scale, 0}, {0, scale}, target.Center() - canvas.Center() * scale};
}

/// A picture sliced one way only is scaled to fit the other way. Corners shrink evenly where they would not fit.
float InsetScale(const Sprite& sprite, Vec2 size) {
    const Vec2 insets = sprite.sliceMin + sprite.sliceMax;
    const Vec2 toFit = size / sprite.canvas.Size();
    // Without insets at top and bottom, the height sets the scale, and the other way round.
    const float wanted = insets.y == 0 ? toFit.y : insets.x == 0 ? toFit.x : 1;
    // Insets of 40 in a width of 30 allow 0.75 at most, so that the two ends never overlap.
    const Vec2 most = size / glm::max(insets, 1e-3f);
    return std::min({wanted, most.x, most.y});
}

/// A bar that is partly filled keeps its far end, until it is too short for both ends and is cropped.
void DrawSliced(const Brush& brush, const Rect& rect) {
    const float scale = InsetScale(brush.sprite, rect.Size());
    const Vec2 shortest = (brush.sprite.sliceMin + brush.sprite.sliceMax) * scale;
    // With ends of 20 each, a bar filled to 100 is sliced over 100 and its far end lies at 80 to
    // 100. Filled to 10, it is still laid out over 40, and the crop cuts it at 10.
    brush.Slice({rect.min, glm::max(brush.crop.max, rect.min + shortest)}, scale);
}

} // namespace

void Image::Configure(const Fields& settings) {
    // An empty value leaves the present picture, while `SetSprite` clears it.
    if (const std::string name = Layouts::Inst().Localized(settings, "value"); !name.empty()) {
        m_sprite = Sprites::Inst().Find(name);
        if (!m_sprite)
            settings.Fail("value", fmt::format("names no picture: \"{}\"", name));
    }
    SetColor(settings.Get("color", GetColor()));
    SetFill(settings.Get("fill", m_fill));
    settings("grey", m_grey);
    settings.Choose("fillFrom", m_fillAxis, {{"left", 0}, {"bottom", 1}});
    settings.Choose("fit", m_fit,
                    {{"stretch", Fit::Stretch}, {"cover", Fit::Cover}, {"tile", Fit::Tile}, {"solid", Fit::Solid}});
}

void Image::Draw(Painter& painter, const Affine& transform, Color tint) {
    // Most pictures are drawn whole, and need no cutting.
    const bool ownSize = m_sprite && Obj().Size() == Vec2{0};
    if (m_sprite && m_fill == 1 && !m_grey) {
        if (ownSize)
            return painter.DrawSprite(*m_sprite, transform, tint);
        if (m_fit == Fit::Auto && !m_sprite->IsSliced())
            return painter.DrawSprite(*m_sprite, transform * Fitted(m_sprite->canvas, Obj().LocalRect()), tint);
    }

    // `ownSize` implies a picture, so there is one to take the canvas from.
    const Rect rect = ownSize ? m_sprite->canvas : Obj().LocalRect();
    Rect filled = rect;
    // Only the far side moves: a rectangle from -100 to 100 with a fill of 0.25 ends at -50.
    filled.max[m_fillAxis] = rect.At(Vec2{m_fill})[m_fillAxis];
    // This comes before the test for a picture, because a solid fill needs none.
    if (m_fit == Fit::Solid)
        return painter.FillRect(filled, transform, tint);
    if (!m_sprite || !painter.Shows(transform * filled))
        return;

    const Brush brush{painter, *m_sprite, transform, tint, m_grey, filled};
    const Vec2 toFit = rect.Size() / m_sprite->canvas.Size();
    if (m_fit == Fit::Stretch)
        brush.Stretch(m_sprite->canvas, rect);
    else if (m_fit == Fit::Cover)
        brush.Centre(rect, std::max(toFit.x, toFit.y));
    else if (m_fit == Fit::Tile)
        brush.Tile(rect);
    else if (m_sprite->IsSliced())
        DrawSliced(brush, rect);
    else
        brush.Centre(rect, std::min(toFit.x, toFit.y));
}

void Image::SetSprite(std::string_view name) {
    m_sprite = name.empty() ? nullptr : &Sprites::Inst().Get(name);
}

std::string Image::SpriteName() const {
    return m_sprite ? m_sprite->name : "";
}

void Image::SetFill(float fill) {
    m_fill = fill > 0 ? std::min(fill, 1.f) : 0; // Also for the NaN of a bar with no length.
}

} // namespace posy

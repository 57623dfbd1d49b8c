#pragma once

#include "runtime/scene/component.h"

#include <vector>

namespace posy {

/// Places its object's active children in order, in rows from the top left. It does so again by itself, before the
/// frame is drawn, when children come, go, are shown or hidden, or its own size changes.
///
/// Layout: `{ "cell": [w, h], "spacing": [x, y], "padding": number or [left, top, right, bottom], "columns": n,
/// "rows": n, "align": "left" | "center" | "right", "valign": "top" | "middle" | "bottom", "fit": false }`.
/// A child is centred in its cell and keeps its size; without "cell" each takes the room of its own size. A row
/// holds "columns" children, or else as many as fit. With "rows" it fills column by column instead (1 for a strip).
/// "fit" makes the object as high (with "rows": as wide) as its children need, as the content of a scroll view.
class Grid : public Component {
public:
    void Configure(const Fields& settings) override;
    void OnLateUpdate() override;

    /// Places the children now, also on an inactive object: for reading their positions, or after resizing one.
    void Arrange();

private:
    /// A row, or with "rows" a column.
    struct Line {
        std::vector<Object*> children;
        Vec2 size{0};
    };

    Vec2 CellOf(const Object& child) const { return m_cell == Vec2{0} ? child.Size() : m_cell; }
    Vec2 Room() const { return Obj().Size() - m_paddingBefore - m_paddingAfter; }
    std::vector<Line> BreakIntoLines() const;
    void PlaceLine(const Line& line, Vec2 corner) const;

    Vec2 m_cell{0};
    Vec2 m_spacing{0};
    Vec2 m_paddingBefore{0}; ///< Left and top.
    Vec2 m_paddingAfter{0};
    Vec2 m_alignment{0}; ///< From 0 at the left and top to 1.
    int m_along = 0;     ///< The axis of a line.
    int m_perLine = 0;
    bool m_fit = false;

    unsigned m_arrangedRevision = 0;
    Vec2 m_arrangedSize{-1};
};

} // namespace posy

/*
 * Arranges child objects in lines along the axis `m_along` and stacks the lines across it.
 * `OnLateUpdate` compares the children's revision and the size with those last arranged, and
 * `Arrange` measures the lines, fits the object if asked and places them. Offsets run down from
 * the top left until `PlaceLine` flips y for the scene.
 */
#include "runtime/ui/grid.h"

#include "runtime/core/fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace posy {

void Grid::Configure(const Fields& settings) {
    settings("cell", m_cell)("spacing", m_spacing)("columns", m_perLine)("rows", m_perLine)("fit", m_fit);
    // Both keys fill `m_perLine`, so only one of them can be given.
    if (settings.Raw("rows") && settings.Raw("columns"))
        settings.Fail("rows", "cannot go with \"columns\"");
    m_along = settings.Raw("rows") ? 1 : 0;
    settings.Choose("align", m_alignment.x, {{"left", 0.f}, {"center", 0.5f}, {"right", 1.f}});
    settings.Choose("valign", m_alignment.y, {{"top", 0.f}, {"middle", 0.5f}, {"bottom", 1.f}});
    if (const Json* padding = settings.Raw("padding"); padding && padding->size() == 4) {
        const auto sides = settings.Get<std::vector<float>>("padding");
        m_paddingBefore = {sides[0], sides[1]};
        m_paddingAfter = {sides[2], sides[3]};
    } else {
        m_paddingBefore = m_paddingAfter = settings.Get("padding", Vec2{0});
    }
}

void Grid::OnLateUpdate() {
    if (Obj().ChildrenRevision() != m_arrangedRevision || Obj().Size() != m_arrangedSize)
        Arrange();
}

void Grid::Arrange() {
    const int across = 1 - m_along;
    const std::vector<Line> lines = BreakIntoLines();
    // Starts one spacing short, as n lines have n - 1 gaps: two lines of 100 with spacing 10 give
    // -10 + 110 + 110 = 210.
    float depth = lines.empty() ? 0 : -m_spacing[across];
    for (const Line& line : lines)
        depth += line.size[across] + m_spacing[across];
    if (m_fit) {
        Vec2 size = Obj().Size();
        size[across] = m_paddingBefore[across] + depth + m_paddingAfter[across];
        Obj().SetSize(size);
    }

    Vec2 corner{0};
    corner[across] = (Room()[across] - depth) * m_alignment[across];
    for (const Line& line : lines) {
        corner[m_along] = (Room()[m_along] - line.size[m_along]) * m_alignment[m_along];
        PlaceLine(line, m_paddingBefore + corner);
        corner[across] += line.size[across] + m_spacing[across];
    }
    // Recorded after the fit, so that the grid's own resize does not set off another pass.
    m_arrangedRevision = Obj().ChildrenRevision();
    m_arrangedSize = Obj().Size();
}

std::vector<Grid::Line> Grid::BreakIntoLines() const {
    constexpr float kRoundingSlack = 0.01f;
    std::vector<Line> lines;
    const auto hasRoom = [this](const Line& line, Vec2 cell) {
        return m_perLine > 0 ? std::ssize(line.children) < m_perLine
                             : (line.size + m_spacing + cell)[m_along] <= Room()[m_along] + kRoundingSlack;
    };
    for (Object* child : Obj().Children()) {
        if (!child->IsActive() || child->IsDoomed())
            continue;
        const Vec2 cell = CellOf(*child);
        // A new line takes its first child unchecked, so a child wider than the room still gets a
        // place.
        if (lines.empty() || !hasRoom(lines.back(), cell))
            lines.emplace_back().size[m_along] = -m_spacing[m_along];
        Line& line = lines.back();
        line.children.push_back(child);
        line.size[m_along] += m_spacing[m_along] + cell[m_along];
        line.size[1 - m_along] = std::max(line.size[1 - m_along], cell[1 - m_along]);
    }
    return lines;
}

void Grid::PlaceLine(const Line& line, Vec2 corner) const {
    const Vec2 topLeft = Obj().LocalRect().At({0, 1});
    for (Object* child : line.children) {
        Vec2 cell = line.size;
        cell[m_along] = CellOf(*child)[m_along];
        // A position sets the origin, not the middle, so the rectangle's centre is subtracted:
        // (50, 50) for a 100 by 100 child with pivot (0, 0).
        child->SetPosition(topLeft + (corner + cell / 2.f) * Vec2{1, -1} - child->LocalRect().Center());
        corner[m_along] += cell[m_along] + m_spacing[m_along];
    }
}

} // namespace posy

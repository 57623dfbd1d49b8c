/*
 * Shows portrait choices in pages of three by three and reports the one clicked. ShowChoices keeps
 * the list, sets up the pages and places the cells; FillCells then gives each cell its picture,
 * mark and click action. Configure must come first, as it creates the cell pool.
 */
#include "economy/screens/profile/portrait_grid.h"

#include "economy/screens/obj_sprites.h"
#include "framework/ui/widgets/page_view.h"

namespace posy {
namespace {

constexpr int kColumns = 3;
constexpr int kCellsPerPage = 9;
constexpr Vec2 kFirstCell{147, 230};
constexpr Vec2 kCellStep{270, -230};

// Index 13 is on page 1, row 1, column 1, which gives x = 147 + 270 + pageWidth and y = 230 - 230
// = 0. The column can use the plain index only because kCellsPerPage is a multiple of kColumns.
Vec2 CellPosition(int index, float pageWidth) {
    const int page = index / kCellsPerPage;
    const int row = index % kCellsPerPage / kColumns;
    return kFirstCell + kCellStep * Vec2(index % kColumns, row) + Vec2(page, 0) * pageWidth;
}

} // namespace

void PortraitCell::Configure(const Fields& settings) {
    settings("value", m_sImagePath);
}

void PortraitCell::Bind() {
    // The action is looked up at the click, so this one binding serves whatever SetChoice stored
    // last.
    OnClick("", [this] { CallIfSet(fucClickCall); });
}

void PortraitCell::SetChoice(const HeadFrameData& choice, bool isChosen, Action onClick) {
    SetSprite(m_sImagePath, ObjSprites::GetSpriteByName(choice.texture));
    SetShown("Img_select", isChosen);
    SetShown("dui", isChosen);
    fucClickCall = std::move(onClick);
}

void PortraitGrid::Configure(const Fields& settings) {
    settings("value", m_sCellKey);
    m_cells = PooledList<PortraitCell>(m_sCellKey);
}

void PortraitGrid::ShowChoices(const std::vector<HeadFrameData>& choices, int chosenId) {
    // A copy, because later clicks fill the cells again from it.
    m_choices = choices;
    const int count = static_cast<int>(choices.size());
    PageView& pager = Child<PageView>("");
    // Rounds up: 9 choices make 1 page, 10 make 2, and none make 0.
    pager.ResetPage((count + kCellsPerPage - 1) / kCellsPerPage);
    pager.PageTo(0);
    m_cells.Resize(Child("Viewport/Content"), choices.size());
    for (int index = 0; const Ref<PortraitCell>& cell : m_cells)
        cell->Obj().SetPosition(CellPosition(index++, Obj().Size().x));
    FillCells(chosenId);
}

void PortraitGrid::FillCells(int chosenId) {
    m_cells.Show(Child("Viewport/Content"), m_choices, [&](PortraitCell& cell, const HeadFrameData& choice) {
        cell.SetChoice(choice, choice.id == chosenId, [this, choice] {
            // Moves the mark to the clicked cell before the listeners hear of the choice;
            // positions and page stay as they are.
            FillCells(choice.id);
            chosen(choice);
        });
    });
}

} // namespace posy

/*
 * Draws a price as a fixed row of cells and turns taps on them into explanations or requests for
 * what is missing. Bind ties the buttons to a cell's place in the row, not to a need, so it need
 * not be repeated when SetNeeds swaps the price. SetNeeds then fills or empties the cells, and a
 * tap looks up the need that stands in its place at that moment.
 */
#include "flowers/screens/flower_needs.h"

#include "economy/screens/obj_sprites.h"
#include "flowers/screens/flower_rows.h"
#include "framework/app/ui_mgr.h"
#include "framework/ui/widgets/button_feedback.h"
#include "hud/info/tool_tip_form.h"
#include "runtime/render/image.h"
#include "runtime/render/text.h"
#include "runtime/ui/button.h"

namespace posy {
void FlowerNeeds::Bind() {
    // The row ends at the first number that is not found, so the cells must be numbered without a
    // gap.
    for (int index = 0; Object* cell = Cell(index); ++index) {
        cell->Child<Button>("BtnAdd").clicked.Add(*this, [this, index] {
            if (const FlowerNeed* need = NeedAt(index))
                addClicked(*need);
        });
        cell->Child<Button>("BtnTip").clicked.Add(*this, [this, index] {
            if (const FlowerNeed* need = NeedAt(index))
                UIMgr::Shared<ToolTipForm>()->ShowForm(
                    need->isSeedling ? ToolTipItemType::TypeFlowerSeeding : ToolTipItemType::TypeItem, need->itemId);
        });
    }
}

// The pointer leads into m_needs, so it holds only until the next SetNeeds.
const FlowerNeed* FlowerNeeds::NeedAt(int index) const {
    return index < std::ssize(m_needs) ? &m_needs[static_cast<std::size_t>(index)] : nullptr;
}

void FlowerNeeds::SetNeeds(std::vector<FlowerNeed> needs) {
    m_needs = std::move(needs);
    for (int index = 0; Object* cell = Cell(index); ++index) {
        if (index < std::ssize(m_needs))
            Fill(*cell, m_needs[index]);
        else
            Empty(*cell);
    }
}

// The children are numbered from 1: with the name "Item", index 0 finds "Item1".
Object* FlowerNeeds::Cell(int index) const {
    return Obj().Find(fmt::format("{}{}", m_sCellName, index + 1));
}

void FlowerNeeds::Fill(Object& cell, const FlowerNeed& need) const {
    const bool isMet = need.IsMet();
    cell.Child<Image>("ImgItemIcon")
        .SetSprite(need.isSeedling ? FlowerRow(need.itemId).SeedingIcon : ItemRow(need.itemId).IconSmall);
    // An unmet need with 3 held of 5 reads 3/5, with only the 3 in the shortage colour.
    cell.Child<Text>("TextItemNum")
        .Set(isMet ? fmt::format("{}/{}", need.Held(), need.num)
                   : fmt::format("<color={}>{}</color>/{}", m_sShortageColor, need.Held(), need.num));
    cell.Child("ImgItemIcon").Show();
    cell.Child("TextItemNum").Show();
    cell.Child("ImgSeedTag").SetActive(need.isSeedling);
    cell.Child("ImgMeetTag").SetActive(isMet);
    cell.Child("BtnAdd").SetActive(!isMet);
    SetExplains(cell, true);
}

void FlowerNeeds::Empty(Object& cell) {
    for (const char* part : {"ImgItemIcon", "TextItemNum", "ImgSeedTag", "ImgMeetTag", "BtnAdd"})
        cell.Child(part).Hide();
    SetExplains(cell, false); // An empty cell explains nothing, and does not even give under the finger.
}

void FlowerNeeds::SetExplains(Object& cell, bool explains) {
    cell.Child<Button>("BtnTip").SetInteractable(explains);
    ButtonEffectCtrl::SetTouchEnabel(cell.Child("BtnTip"), explains);
}

} // namespace posy

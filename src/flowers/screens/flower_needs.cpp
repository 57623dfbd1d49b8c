#include "flowers/screens/flower_needs.h"

#include "economy/screens/obj_sprites.h"
#include "flowers/screens/flower_rows.h"
#include "framework/app/ui_mgr.h"
#include "hud/info/tool_tip_form.h"
#include "runtime/render/image.h"
#include "runtime/render/text.h"
#include "runtime/ui/button.h"

namespace posy {

void FlowerNeeds::Bind() {
    for (int index = 0; index < Obj().ChildCount(); ++index) {
        Object& cell = Obj().ChildAt(index);
        cell.Child<Button>("BtnAdd").clicked.Add(*this, [this, index] { addClicked(m_needs.at(index)); });
        cell.Child<Button>("BtnTip").clicked.Add(*this, [this, index] {
            const FlowerNeed& need = m_needs.at(index);
            UIMgr::Shared<ToolTipForm>()->ShowForm(
                need.isSeedling ? ToolTipItemType::TypeFlowerSeeding : ToolTipItemType::TypeItem, need.itemId);
        });
    }
}

void FlowerNeeds::SetNeeds(std::vector<FlowerNeed> needs) {
    m_needs = std::move(needs);
    for (int index = 0; index < Obj().ChildCount(); ++index) {
        Object& cell = Obj().ChildAt(index);
        cell.SetActive(index < std::ssize(m_needs));
        if (cell.IsActive())
            Fill(cell, m_needs[index]);
    }
}

void FlowerNeeds::Fill(Object& cell, const FlowerNeed& need) const {
    const bool isMet = need.IsMet();
    cell.Child<Image>("BtnTip").SetSprite(ObjSprites::GetCellSpriteByItemId(need.itemId));
    cell.Child<Image>("ImgItemIcon")
        .SetSprite(need.isSeedling ? FlowerRow(need.itemId).SeedingIcon : ItemRow(need.itemId).IconSmall);
    cell.Child<Text>("TextItemNum")
        .Set(isMet ? fmt::format("{}/{}", need.Held(), need.num)
                   : fmt::format("<color={}>{}</color>/{}", m_sShortageColor, need.Held(), need.num));
    cell.Child("ImgSeedTag").SetActive(need.isSeedling);
    cell.Child("ImgMeetTag").SetActive(isMet);
    cell.Child("BtnAdd").SetActive(!isMet);
}

} // namespace posy

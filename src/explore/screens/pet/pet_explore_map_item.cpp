/*
 * Draws one map card from two facts, whether a run is on and which map is selected, so the form
 * must refresh every card when either changes.
 */
#include "explore/screens/pet/pet_explore_map_item.h"

#include "explore/rules/pet_explore_config_mgr.h"
#include "explore/rules/pet_explore_mgr.h"
#include "framework/ui/widgets/countdown_text.h"

namespace posy {

void PetExploreMapItem::SetMapTag(int mapTag, Action onClick) {
    m_nMapTag = mapTag;
    OnClick("BtnItem", std::move(onClick));
    Child<CountdownText>("BtnItem/TextTime").Follow([] { return PetExploreMgr::Inst().GetSecondsLeft(); });
}

void PetExploreMapItem::SetSelMapTag(bool exploring, int selMapTag) const {
    const bool selected = selMapTag == m_nMapTag;
    // With map 2 selected during a run, cards 1, 3, 4 and 5 are covered; when no run is on, none
    // is.
    const bool covered = exploring && !selected;
    SetShown("ImgBgDisable", covered);
    SetShown("BtnItem", !covered);
    SetButtonEnabled("BtnItem", !selected);
    SetShown("BtnItem/ImgSel", selected);
    SetShown("BtnItem/TextTime", exploring);
    SetShown("BtnItem/TextGoldNum", !exploring);
    SetText("BtnItem/TextGoldNum", PetExploreMgr::GetMapForPlayer(m_nMapTag).NeedICoin);
}

} // namespace posy

/*
 * Lets the player pick a team for a place, pays the gold and starts the run. ShowObj stores the
 * place and clears the choice, a tap on a card sets it, and RefreshUIShow then decides which
 * cards, texts and buttons show. A team still for sale leads through the scene to the purchase and
 * the welcome card, and then back here.
 */
#include "explore/screens/places/sel_team_to_find.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/rules/player_mgr.h"
#include "explore/rules/exploreseed_config_mgr.h"
#include "explore/rules/model_map_find_team_timer.h"
#include "explore/screens/places/model_find_map_scene.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "framework/app/ui_mgr.h"
#include "framework/ui/widgets/page_view.h"
#include "runtime/render/image.h"
#include "runtime/render/text.h"
#include "runtime/scene/layout.h"
#include "runtime/ui/button.h"
#include "tasks/rules/features/system_type.h"

namespace posy {

void ObjModelFindTeamSel::RefreshTeamShow(const ModelMapFindTeamTimer& team, bool isSelected) const {
    SetActive(!team.IsOut());
    SetText("TextTeamTag", team.GetTeamNumber());
    SetShown("ImgNormal", !isSelected);
    SetShown("ImgBeSel", isSelected);
    SetShown("ImgLockTag", team.GetTeamState() == ModelMapFindState::Lock);
}

void ObjModelMapSelTeamToFind::Bind() {
    for (ModelMapFindTeamTimer* team : ModelMapFindTeamTimer::Teams()) {
        const std::string path = "ObjContent/ObjTeamSel" + std::to_string(team->GetTeamNumber());
        // Team numbers start at 1 and the array at 0, so team 2 lands in slot 1.
        m_pSelTeams.at(team->GetTeamNumber() - 1) = Child<ObjModelFindTeamSel>(path);
        OnClick(path + "/BtnTeam", [this, id = team->GetTimerId()] { OnTeamClick(*ModelMapFindTeamTimer::Find(id)); });
    }
    OnClick("ObjContent/BtnToFind", [this] { OnBtnToFindClick(); });
    CloseOnClick("ObjContent/BtnExit");
}

void ObjModelMapSelTeamToFind::ShowObj(const ExploreseedData& place) {
    m_pPlace = &place;
    m_pSelectedTeam = nullptr;
    SetText("ObjContent/TextTitle", place.GetName());
    SetSprite("ObjContent/ImgPlace", fmt::format("place_{}", place.ID));
    SetText("ObjContent/TextCost", place.UseGoldNum);
    RefreshFlowers();
    Open();
}

// Rebuilds the list from nothing, so no flower of the last place remains. Each id in CanFindIdArr
// must have an item row, and flowers not yet unlocked are greyed.
void ObjModelMapSelTeamToFind::RefreshFlowers() const {
    Object& list = Child("ObjContent/ScrollFlowerModels/Viewport/Content");
    for (Object* entry : list.Children())
        entry->Destroy();
    const auto& unlocked = FlowerUnlockAndStarMgr::Inst().GetUnlockFlowerIds();
    for (const int flowerId : m_pPlace->CanFindIdArr) {
        const ItemData& flower = *ItemConfigMgr::Inst().GetItemDataById(flowerId);
        Object& entry = Instantiate("Templates/Explore/ObjFindModelTemplate", list);
        entry.Child<Text>("TextFlowerName").Set(flower.GetName());
        entry.Child<Image>("ImgFlowerTag").SetSprite(flower.IconSmall);
        entry.Child<Image>("ImgFlowerTag").SetGrey(std::ranges::count(unlocked, flowerId) == 0);
    }
    constexpr int kFlowersPerPage = 2;
    const int count = static_cast<int>(m_pPlace->CanFindIdArr.size());
    PageView& pager = Child<PageView>("ObjContent/ScrollFlowerModels");
    // Rounds up, so that an odd flower gets its own page: 5 flowers give (5 + 1) / 2 = 3 pages,
    // and 4 give 5 / 2 = 2.
    pager.ResetPage((count + kFlowersPerPage - 1) / kFlowersPerPage);
    pager.PageTo(0);
}

void ObjModelMapSelTeamToFind::RefreshUIShow() {
    constexpr float kSelectorOffset = 180;
    constexpr float kSelectorY = -300;
    const auto teams = ModelMapFindTeamTimer::Teams();
    const auto teamsOut = std::ranges::count_if(teams, &ModelMapFindTeamTimer::IsOut);
    for (std::size_t i = 0; i < teams.size(); ++i) {
        // Slot i is filled by team number in Bind but paired with Teams()[i] here, so Teams() must
        // be in number order.
        m_pSelTeams[i]->RefreshTeamShow(*teams[i], teams[i] == m_pSelectedTeam.Get());
        Object& card = m_pSelTeams[i]->Obj();
        // With both teams in, the cards stand at -180 and 180. Once one is out its card is hidden,
        // and the other moves to the middle.
        card.SetPosition({teamsOut > 0 ? 0 : i == 0 ? -kSelectorOffset : kSelectorOffset, kSelectorY});
    }
    // A team still for sale counts as left, because it is not out.
    const bool anyTeamLeft = teamsOut < std::ssize(teams);
    SetShown("ObjContent/TextNoTeamTip", !anyTeamLeft);
    SetShown("ObjContent/BtnToFind", anyTeamLeft);
    SetButtonEnabled("ObjContent/BtnToFind",
                     m_pSelectedTeam && PlayerMgr::Inst().GetPlayerGoldCount() >= m_pPlace->UseGoldNum);
}

void ObjModelMapSelTeamToFind::OnTeamClick(ModelMapFindTeamTimer& team) {
    const bool isForSale = team.GetTeamState() == ModelMapFindState::Lock;
    m_pSelectedTeam = isForSale ? nullptr : &team;
    RefreshUIShow();
    if (!isForSale)
        return;
    // The purchase closes this panel at once. When the tip has gone the welcome card shows, and
    // when that closes ShowObj opens the panel again for the same place, with no team chosen.
    const auto welcomeTeam = [this] { m_pParentScene->ShowGetTeamReward([this] { ShowObj(*m_pPlace); }); };
    m_pParentScene->ShowUnlockTeamTip(
        team, [this] { Close(); }, welcomeTeam);
}

// Relies on RefreshUIShow, which enables the button only with a team chosen and enough gold. The
// gold goes first, and the run starts once the panel has closed.
void ObjModelMapSelTeamToFind::OnBtnToFindClick() {
    PlayerMgr::Inst().AddPlayerGoldCount(-m_pPlace->UseGoldNum, SystemTypeEnum::None, true);
    CloseThen([this] { m_pSelectedTeam->OnTeamStartFind(m_pPlace->ID); });
}

void ObjModelMapSelTeamToFind::SetParentScene(ModelFindMapScene& scene) {
    m_pParentScene = scene;
}

} // namespace posy

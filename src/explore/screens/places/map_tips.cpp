/*
 * Runs four small notices of the island map: the level at which a place opens, the padlock that
 * springs, the sale of a team and the early end of a run. The panels fill in their texts before
 * they open. The two that sell keep the team they were shown for, and their buttons take the
 * diamonds before they change it, so a failed payment leaves the team as it was.
 */
#include "explore/screens/places/map_tips.h"

#include "economy/rules/spending.h"
#include "explore/rules/exploreseed_config_mgr.h"
#include "explore/rules/model_map_find_team_timer.h"
#include "framework/app/ui_mgr.h"
#include "runtime/anim/skeleton.h"
#include "runtime/anim/tween.h"

namespace posy {

void ObjModelMapLockTip::Bind() {
    const bool isChinese = LanguageMgr::Inst().CurLanguageType() == UseLanguageTypes::Zh;
    // The scene holds both language versions of the text and the tag, and one of each pair shows.
    SetShown("ObjContent/ObjLvTipCN", isChinese);
    SetShown("ObjContent/ObjLvTipEn", !isChinese);
    SetShown("ObjContent/RawImgTaskBg/BtnTaskTagCN", isChinese);
    SetShown("ObjContent/RawImgTaskBg/BtnTaskTagEN", !isChinese);
    for (const char* button : {"BtnClose", "RawImgTaskBg/BtnTaskTagCN", "RawImgTaskBg/BtnTaskTagEN"})
        CloseOnClick(std::string("ObjContent/") + button);
}

void ObjModelMapLockTip::ShowObjModelMapLockTip(const ExploreseedData& place) {
    SetText("ObjContent/ObjLvTipEn/TextPlayerLvTip2", place.JSLV);
    SetText("ObjContent/ObjLvTipCN/TextPlayerLvTip2", place.JSLV);
    Open();
}

void ObjModelMapPlaceUnlockTip::Bind() {}

void ObjModelMapPlaceUnlockTip::ShowUnlockMapPlace() {
    if (Obj().IsActive())
        return; // Places that open together share one showing.
    UIMgr::Inst().IsDoUIShowOrHide = true;
    Show();
    PlaySound(SoundType::shouhuo);
    Child<Skeleton>("ObjContent/ObjUnlockAnim").Play("dasuo");
    // The flag stays up for the 1.5 seconds that the padlock shows, and one call ends both.
    Delay(*this, 1.5f, [this] {
        UIMgr::Inst().IsDoUIShowOrHide = false;
        Hide();
    });
}

void ObjModelMapUnlockTeamTip::Bind() {
    SetText("ObjContent/BtnBuy/Text", ModelMapFindTeamTimer::kSecondTeamDiamondCost);
    OnClick("ObjContent/BtnBuy", [this] { OnBtnBuyClick(); });
    CloseOnClick("ObjContent/BtnExit");
}

void ObjModelMapUnlockTeamTip::ShowObj(ModelMapFindTeamTimer& team, Action onBought, Action afterClosed) {
    m_pTeam = team;
    f_OnTeamUnlockCallFunc = std::move(onBought);
    f_AfterBoughtCallFunc = std::move(afterClosed);
    SetText("ObjContent/TextTeamTag", team.GetTeamNumber());
    Open();
}

void ObjModelMapUnlockTeamTip::OnBtnBuyClick() {
    if (!TrySpendDiamonds(ModelMapFindTeamTimer::kSecondTeamDiamondCost))
        return;
    // The team is unlocked first, so `onBought` already finds it bought. The other callback waits
    // for the tip to close.
    m_pTeam->OnTeamUnlockCall();
    CallIfSet(f_OnTeamUnlockCallFunc);
    CloseThen(f_AfterBoughtCallFunc);
}

void ObjModelMapFindingTip::Bind() {
    OnClick("ObjContent/BtnTimeUp", [this] { OnBtnTimeUpClick(); });
    CloseOnClick("ObjContent/BtnExit");
}

void ObjModelMapFindingTip::ShowObj(ModelMapFindTeamTimer& team) {
    m_pTeam = team;
    SetText("ObjContent/BtnTimeUp/TextCost", team.GetSpeedUpDiamondCost());
    Open();
}

void ObjModelMapFindingTip::OnBtnTimeUpClick() {
    // A run can end while the tip stands open. Then the tip just closes, and no diamonds are
    // taken.
    if (m_pTeam->GetTeamState() != ModelMapFindState::Finding)
        Close();
    else if (TrySpendDiamonds(m_pTeam->GetSpeedUpDiamondCost()))
        CloseThen([this] { m_pTeam->OnSpeedUpCall(); });
}

} // namespace posy

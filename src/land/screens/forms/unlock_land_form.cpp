/*
 * Checks the level, gold and optional task that the next plot asks for, and enables the unlock
 * button only when all are met. A click pays and unlocks; the unlocking animation waits until the
 * form has gone.
 */
#include "land/screens/forms/unlock_land_form.h"

#include "economy/rules/player_mgr.h"
#include "land/rules/land_item_mgr.h"
#include "land/rules/land_lv_up_config_mgr.h"
#include "land/screens/forms/plot_popup.h"
#include "land/screens/forms/unlock_land_need_item.h"
#include "tasks/rules/families/land_unlock_task_mgr.h"
#include "tasks/rules/features/system_type.h"

namespace posy {
namespace {

/// The needs stand in a row across the middle of the content, the popup's art around them.
constexpr float kCardY = -35;

} // namespace

void UnlockLandForm::Bind() {
    OnClick("ObjContent/BtnUnlock", [this] { OnBtnUnlockClick(); });
    CloseOnClick("ObjContent/BtnClose");
}

void UnlockLandForm::OnShow(const std::string& paraStr) {
    m_nLandId = ParseLandId(paraStr);
    m_bHasUnlocked = false;
    // Plots open strictly in order, so a request for another one, or past the final id, closes the
    // form.
    if (m_nLandId != LandItemMgr::Inst().GetNextUnlockLandItemId() || m_nLandId > CommonMgr::FinalLandItemId)
        Close();
}

void UnlockLandForm::RefreshUIShow() {
    const LandLvUpData& row = *LandLvUpConfigMgr::Inst().GetLandLvUpDataInListById(m_nLandId);
    const TaskPtr& task = LandUnlockTaskMgr::Inst().GetTaskItem();
    const int level = PlayerMgr::Inst().PlayerLv();
    auto& levelCard = Child<UnlockLandNeedItem>("ObjContent/NeedItem1");
    auto& goldCard = Child<UnlockLandNeedItem>("ObjContent/NeedItem2");
    auto& taskCard = Child<UnlockLandNeedItem>("ObjContent/NeedItem3");

    m_nCostGoldNum = row.UnlockCost;
    bool isMet = levelCard.ShowNeedLv(row.UnlockLv, level);
    // Unlike &&, &= still calls the function after an unmet need, so each card is filled in.
    isMet &= goldCard.ShowNeedGold(row.UnlockCost, PlayerMgr::Inst().GetPlayerGoldCount(), level, row.UnlockLv);
    // Without a task this need counts as met, and its card is not filled but hidden below.
    isMet &= !task || taskCard.ShowNeedTask(*task, level, row.UnlockLv);
    SetButtonEnabled("ObjContent/BtnUnlock", isMet);

    taskCard.SetActive(task != nullptr);
    // Two cards stand at -180 and 180, three at -290, 0 and 290.
    levelCard.Obj().SetPosition({task ? -290 : -180, kCardY});
    goldCard.Obj().SetPosition({task ? 0 : 180, kCardY});
    taskCard.Obj().SetPosition({290, kCardY});
}

void UnlockLandForm::OnBtnUnlockClick() {
    // Set before closing, as AfterHideAnim reads it; OnShow clears it for the next showing.
    m_bHasUnlocked = true;
    PlayerMgr::Inst().AddPlayerGoldCount(-m_nCostGoldNum, SystemTypeEnum::LandSystem, true);
    LandItemMgr::Inst().OnLandUnlockLandCall(m_nLandId);
    Close();
}

void UnlockLandForm::AfterHideAnim() {
    if (m_bHasUnlocked)
        LandItemMgr::Inst().ShowUnlockLandAnim(m_nLandId);
}

} // namespace posy

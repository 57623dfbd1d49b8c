// The level and experience of `PlayerMgr`.

#include "economy/rules/player_mgr.h"

#include "economy/rules/item_mgr.h"
#include "economy/rules/player_lv_up_config_mgr.h"
#include "explore/rules/explores_data_mgr.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "framework/platform/dot_data_mgr.h"
#include "framework/ui/form_mgr.h"
#include "shop/rules/vase_good_mgr.h"
#include "tasks/rules/families/land_unlock_task_mgr.h"
#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/guide/sprog_guide_mgr.h"
#include "tasks/rules/task_mgr.h"

#include <algorithm>

namespace posy {
namespace {

// Gives a reference, with no null to test for, since a missing level throws.
const PlayerLvUpData& Level(int lv) {
    return PlayerLvUpConfigMgr::Inst().NeedLv(lv);
}

} // namespace

void PlayerMgr::LoadLvAndExp() {
    SaveDataMgr::Inst().Read(SaveDataDefine::DS_PlayerLvAndExp, "1_0", [this](SavedString& saved) {
        m_nPlayerLv = saved.Int(1, CommonMgr::PlayerMaxLv);
        m_nPlayerExp = saved.Int();
    });
    // The need is not saved but taken from the level, so code that changes the level has to renew
    // it as well.
    m_nPlayerLvUpExp = Level(m_nPlayerLv).NeedExp;
}

void PlayerMgr::SaveLvAndExp() const {
    SaveDataMgr::Inst().SetStringSaveData(SaveDataDefine::DS_PlayerLvAndExp, JoinFields(m_nPlayerLv, m_nPlayerExp));
}

// The experience and the energy maximum stay as they are. If the experience already covers the new
// level's need, the next level is gained only at the next `AddPlyerExp`.
void PlayerMgr::SetPlayerLv(int lv) {
    m_nPlayerLv = std::clamp(lv, 1, CommonMgr::PlayerMaxLv);
    m_nPlayerLvUpExp = Level(m_nPlayerLv).NeedExp;
    SaveLvAndExp();
}

bool PlayerMgr::IsMaxLv() const {
    return m_nPlayerLv >= CommonMgr::PlayerMaxLv;
}

std::string PlayerMgr::GetExpText() const {
    return IsMaxLv() ? "MAX" : fmt::format("{}/{}", m_nPlayerExp, m_nPlayerLvUpExp);
}

float PlayerMgr::GetExpFill(float basePer) const {
    // After `SetPlayerLv` the experience may exceed the need, which would overfill the bar. The
    // test also catches 0 of 0 before the division.
    if (IsMaxLv() || m_nPlayerExp >= m_nPlayerLvUpExp)
        return 1;
    // With `basePer` 0.1 and 120 of 300, the fill is 0.1 + 0.9 * 0.4 = 0.46.
    return basePer + (1 - basePer) * static_cast<float>(m_nPlayerExp) / static_cast<float>(m_nPlayerLvUpExp);
}

void PlayerMgr::AddPlyerExp(int addExp, bool shouldRefresh) {
    // A negative amount can empty the current level's experience but does not take a level away.
    SetPlayerExp(std::max(0, CommonMgr::SaturatingAdd(m_nPlayerExp, addExp)));
    if (shouldRefresh)
        RefreshPlayerLvAndExp();
}

void PlayerMgr::SetPlayerExp(int value) {
    // At the top level, more experience is discarded: nothing is paid or saved, and the bar stays
    // full.
    if (IsMaxLv()) {
        m_nPlayerExp = m_nPlayerLvUpExp;
        return;
    }
    const int oldLv = m_nPlayerLv;
    m_nPlayerExp = value;
    // One gain can pass several levels. With needs of 100 and then 150, a total of 290 leaves 190
    // after the first level and 40 after the second.
    while (!IsMaxLv() && m_nPlayerExp >= m_nPlayerLvUpExp) {
        ++m_nPlayerLv;
        if (IsMaxLv()) {
            m_nPlayerExp = m_nPlayerLvUpExp;
        } else {
            // Must come before the next line, because the need to subtract is that of the level
            // just left.
            m_nPlayerExp -= m_nPlayerLvUpExp;
            m_nPlayerLvUpExp = Level(m_nPlayerLv).NeedExp;
        }
        // Runs once per level, after the level has been raised, so the row that pays is that of
        // the level reached.
        PlayerLvUpCall();
    }
    // Runs once however many levels were passed, and gets the level from before the whole gain.
    if (m_nPlayerLv > oldLv)
        OnPlayerLvUpOverCall(oldLv);
    SaveLvAndExp();
}

void PlayerMgr::PlayerLvUpCall() {
    const PlayerLvUpData& level = Level(m_nPlayerLv);
    DotDataMgr::Inst().OnPlayerLvUp(level.PlayerLv);

    // The popup refreshes the HUD when it closes.
    if (level.Gem > 0)
        AddPlayerDiamondCount(level.Gem, false);
    // This gold counts as earned for the tasks, but is credited to no feature.
    if (level.Coin > 0)
        AddPlayerGoldCount(level.Coin, SystemTypeEnum::None, false);
    // The two lists run in parallel: the count at `i` belongs to the id at `i`.
    for (std::size_t i = 0; i < level.RewardItemIdArr.size(); ++i)
        ItemMgr::Inst().AddItemHaveCountByItemId(level.RewardItemIdArr[i], level.RewardItemCountArr[i]);
    // Passes the levels before and after: reaching level 4 gives 3 and 4.
    FormMgr::Inst().ShowSecondForm(FormNames::FormName_PlayerLvUpTipForm,
                                   JoinFields(level.PlayerLv - 1, level.PlayerLv));

    LandUnlockTaskMgr::Inst().OnPlayerLvChangeCall();
    FlowerUnlockAndStarMgr::Inst().OnPlayerLvUpCall();
}

void PlayerMgr::OnPlayerLvUpOverCall(int oldLv) {
    TaskMgr::Inst().OnPlayerLvUpChangeTaskTake();
    SystemOpenMgr::Inst().OnPlayerLvUpCall();
    SystemOpenMgr::Inst().OnPlayerLvUpJudgeUnlcokTipCall(oldLv);

    m_nMaxEnergyNum = Level(m_nPlayerLv).MaxEnergyNum;
    SaveDataMgr::Inst().SetIntSaveData(SaveDataDefine::DS_PlayerMaxEnergyNum, m_nMaxEnergyNum);
    // Fills the energy up but does not cut a surplus: with a new maximum of 30, 12 becomes 30 and
    // 40 stays. The maximum is renewed first, since the comparison uses it.
    if (GetPlayerEnergyCount() < m_nMaxEnergyNum)
        SetPlayerEnergyCount(m_nMaxEnergyNum, false);

    VaseGoodMgr::Inst().OnPlayerLvUpOrFlowerUnlockCall();
    ExploresDataMgr::Inst().OnLvChangeCall();
    SprogGuideMgr::Inst().OnPlayerLvUpCall(oldLv);
}

} // namespace posy

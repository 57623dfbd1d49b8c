/*
 * Runs the wishing well: the timer measures the intervals, and the manager holds the stored
 * energy, its cap and the save. The timer asks the manager for room and credits units back to it,
 * which saves and then signals the views. The level table must be filled before InitData, which
 * looks up both level 1 and the saved level there.
 */
#include "economy/rules/wanli_well_mgr.h"

#include "economy/rules/player_mgr.h"
#include "economy/rules/trevi_fountain_config_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "tasks/rules/features/system_open_mgr.h"

#include <algorithm>

namespace posy {

void WanliWellTimer::OnTimeUpdate(float passTime) {
    // With 20 seconds left, a passTime of 5 goes to the base class, while 20 and 300 both end the
    // interval here with a single unit.
    if (!IsTimerUpdateRun() || passTime < GetTimerCurTimeFloatCount()) {
        BaseTimerItem::OnTimeUpdate(passTime);
        return;
    }
    // Room is read below before the credit, so it still includes the unit about to be stored. With
    // 1 place left the well becomes full and stays stopped; with 2, another interval starts.
    StopInterval();
    // The next minute runs before the well tells its views, so that they show it.
    if (Room() > 1)
        StartInterval();
    Credit(1);
}

void WanliWellTimer::OnTick() {
    WanliWellMgr::Inst().countdownChanged(GetTimerCurTimeIntCount());
}

int WanliWellTimer::IntervalSeconds() const {
    return CommonMgr::WanliWellDoneEnergyTime;
}

int WanliWellTimer::Room() const {
    return WanliWellMgr::Inst().Room();
}

void WanliWellTimer::Credit(int units) {
    WanliWellMgr::Inst().OnWanliWellTimerInitAddEnergy(units);
}

void WanliWellMgr::InitData() {
    const TreviFountainConfigMgr& levels = TreviFountainConfigMgr::Inst();
    const TreviFountainData* first = levels.GetTreviFountainDataByLv(1);
    if (!first)
        throw AssetError("Config/TreviFountain has no row for level 1");
    // The fields must keep the order used by SaveWanliWellSaveData: level, stored, cap, guide
    // state.
    const std::string fullWell = JoinFields(1, first->MaxEnergyNum, first->MaxEnergyNum, 0);
    SaveDataMgr::Inst().Read(SaveDataDefine::DS_WanliWellSaveData, fullWell, [&](SavedString& saved) {
        m_nWanliWellLv = saved.Int();
        m_nHaveDoneEnergyNum = saved.Int();
        // The stored amount is the lower bound for the cap, so Room() cannot start out negative.
        // The cap comes from the save, so a changed table row does not alter an existing well.
        m_nMaxEnergyNum = saved.Int(m_nHaveDoneEnergyNum);
        m_bSprogGuideDoneState = saved.Int(0, 1);
        SavedString::Require(levels.GetTreviFountainDataByLv(m_nWanliWellLv), "the well has no such level");
    });
}

void WanliWellMgr::OnWanliWellTimerAfterInitDataCall(WanliWellTimer& timer) {
    m_pWanliWellTimer = timer;
    if (SystemOpenMgr::Inst().IsSystemOpened(SystemTypeEnum::WanliWell))
        StartIfIdle();
}

void WanliWellMgr::OnSystemWanliWellOpenCall() {
    if (m_pWanliWellTimer && Room() > 0)
        m_pWanliWellTimer->StartInterval();
    dataChanged();
}

int WanliWellMgr::OnWanliWellBtnGetClickCall() {
    // Taken before SetStored clears it; the player is paid from this copy.
    const int energy = m_nHaveDoneEnergyNum;
    SetStored(0);
    PlayerMgr::Inst().AddPlayerEnergyCount(energy, true);
    StartIfIdle();
    dataChanged();
    return energy;
}

void WanliWellMgr::OnWanliWellTimerInitAddEnergy(int add) {
    // With a cap of 30 and 28 stored, adding 5 stores only 2.
    SetStored(m_nHaveDoneEnergyNum + std::min(add, Room()));
    dataChanged();
}

int WanliWellMgr::GetLastTime() const {
    return m_pWanliWellTimer ? m_pWanliWellTimer->GetTimerCurTimeIntCount() : 0;
}

void WanliWellMgr::SetSprogGuideDoneState(int state) {
    if (std::exchange(m_bSprogGuideDoneState, state) != state)
        SaveWanliWellSaveData();
}

// Leaves a running interval alone, so collecting energy does not cost the player the seconds
// already counted.
void WanliWellMgr::StartIfIdle() const {
    if (m_pWanliWellTimer && !m_pWanliWellTimer->IsTimerUpdateRun() && Room() > 0)
        m_pWanliWellTimer->StartInterval();
}

void WanliWellMgr::SetStored(int energy) {
    m_nHaveDoneEnergyNum = energy;
    SaveWanliWellSaveData();
}

void WanliWellMgr::SaveWanliWellSaveData() const {
    SaveDataMgr::Inst().SetStringSaveData(
        SaveDataDefine::DS_WanliWellSaveData,
        JoinFields(m_nWanliWellLv, m_nHaveDoneEnergyNum, m_nMaxEnergyNum, m_bSprogGuideDoneState));
}

} // namespace posy

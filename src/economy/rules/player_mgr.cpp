/*
 * Manages the player's currencies, profile and daily counters, and signals when a display should
 * be redrawn. The currency counts live in `ItemMgr`: getters read them there, and the `Add...`
 * functions work out a new count and hand it to the matching `Set...`, except for energy, which
 * also has to inform its timer. The remaining values are members, loaded by `InitData` and saved
 * when they are set. Each daily counter is saved together with a day stamp, which decides on
 * loading whether the count still holds.
 */
#include "economy/rules/player_mgr.h"

#include "economy/rules/energy_add_timer.h"
#include "economy/rules/item_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/data/language.h"
#include "framework/data/save_data_mgr.h"
#include "tasks/rules/features/system_type.h"
#include "tasks/rules/task_mgr.h"

#include <algorithm>

namespace posy {

using namespace SaveDataDefine;

namespace {

int CountOf(int itemId) {
    return ItemMgr::Inst().GetItemHaveCountByItemId(itemId);
}

// Clamps here because `ItemMgr` stores what it is given. Until `ItemMgr::InitData` has run, the
// ids are unknown there and the call has no effect.
void SetCurrency(int itemId, int count) {
    ItemMgr::Inst().SetItemHaveCountByItemId(itemId, std::max(0, count));
}

} // namespace

void PlayerMgr::InitData() {
    LanguageMgr::Inst().InitGameLanguageData();
    LoadLvAndExp();
    // The maximum comes from the save, not from the row of the current level. It is rewritten on
    // gaining a level, so a changed figure in the table reaches an existing player only then.
    m_nMaxEnergyNum =
        SaveDataMgr::Inst().GetIntSaveData(DS_PlayerMaxEnergyNum, CommonMgr::PlayerDefaultEnergyMaxCount, 1);
    LoadProfile();
    LoadBuyDiamondAdData();
    LoadLandVideoSpeedData();
}

void PlayerMgr::ResetSaveDataOnNewDay() {
    // Count and stamp are saved together. If the old stamp stayed, the next load would take the
    // new day's count for an old one and drop it.
    m_nBuyDiamondAdCount = 0;
    m_pBuyDiamondAdLastDate.StampNewDay();
    SaveBuyDiamondAdData();

    // This counter runs the other way: it holds what is left, so a new day fills it up instead of
    // setting it to 0.
    m_nLandVideoSpeedPlantLastTimes = CommonMgr::LandVideoSpeedPlantMaxCountPerDay;
    m_dLandVideoSpeedPlantLastUseTime.StampNewDay();
    SaveLandVideoSpeedData();
}

// Currencies

int PlayerMgr::GetPlayerGoldCount() const {
    return CountOf(CommonMgr::GoldItemId);
}

int PlayerMgr::GetPlayerDiamondCount() const {
    return CountOf(CommonMgr::DiamondItemId);
}

int PlayerMgr::GetPlayerEnergyCount() const {
    return CountOf(CommonMgr::EnergyItemId);
}

int PlayerMgr::GetPlayerHeartCount() const {
    return CountOf(CommonMgr::HeartItemId);
}

void PlayerMgr::AddPlayerGoldCount(int addGoldNum, SystemTypeEnum systemType, bool shouldRefreshShow) {
    // Spending is not reported. The tasks are told before the count changes, so a listener that
    // reads the gold here still sees the old amount.
    if (addGoldNum > 0)
        TaskMgr::Inst().OnPlayerProfitsChangeTaskNeed(addGoldNum, systemType);
    // Holding 100 and adding -150 passes -50 on, which `SetCurrency` turns into 0.
    SetPlayerGoldCount(CommonMgr::SaturatingAdd(GetPlayerGoldCount(), addGoldNum), shouldRefreshShow);
}

void PlayerMgr::SetPlayerGoldCount(int goldNum, bool shouldRefreshShow) {
    SetCurrency(CommonMgr::GoldItemId, goldNum);
    if (shouldRefreshShow)
        RefreshGoldShow();
}

void PlayerMgr::AddPlayerDiamondCount(int addCount, bool shouldRefreshShow) {
    SetPlayerDiamondCount(CommonMgr::SaturatingAdd(GetPlayerDiamondCount(), addCount), shouldRefreshShow);
}

void PlayerMgr::SetPlayerDiamondCount(int diamondNum, bool shouldRefreshShow) {
    SetCurrency(CommonMgr::DiamondItemId, diamondNum);
    if (shouldRefreshShow)
        RefreshDiamondShow();
}

void PlayerMgr::AddPlayerEnergyCount(int addCount, bool shouldRefreshShow) {
    // An amount of 0 ends here without a refresh, whereas the other currencies would still
    // refresh.
    if (addCount == 0)
        return;
    SetCurrency(CommonMgr::EnergyItemId, CommonMgr::SaturatingAdd(GetPlayerEnergyCount(), addCount));
    // Comes after the count is stored, because the timer reads it back through `Room`. With a
    // maximum of 25, falling from 25 to 20 starts the interval, and rising from 24 to 25 stops it.
    // When the timer itself credits energy, this calls back into it, so the interval can stop from
    // within its own `Credit`.
    if (m_pEnergyAddTimer)
        m_pEnergyAddTimer->OnEnergyChangeCall();
    if (shouldRefreshShow)
        RefreshEnergyShow();
}

void PlayerMgr::SetPlayerEnergyCount(int energyNum, bool shouldRefreshShow) {
    // Clamped before the comparison, so that -5 on an empty store counts as no change.
    energyNum = std::max(0, energyNum);
    if (energyNum == GetPlayerEnergyCount())
        return;
    SetCurrency(CommonMgr::EnergyItemId, energyNum);
    if (shouldRefreshShow)
        RefreshEnergyShow();
}

void PlayerMgr::AddPlayerHeartCount(int addNum, bool shouldRefreshShow) {
    SetPlayerHeartCount(CommonMgr::SaturatingAdd(GetPlayerHeartCount(), addNum), shouldRefreshShow);
}

void PlayerMgr::SetPlayerHeartCount(int heartNum, bool shouldRefreshShow) {
    SetCurrency(CommonMgr::HeartItemId, heartNum);
    if (shouldRefreshShow)
        RefreshHeartShow();
}

std::string PlayerMgr::GetWealthText(ItemTypeEnum itemType) const {
    switch (itemType) {
    case ItemTypeEnum::Gold: return std::to_string(GetPlayerGoldCount());
    case ItemTypeEnum::Gem: return std::to_string(GetPlayerDiamondCount());
    case ItemTypeEnum::Energy: return fmt::format("{}/{}", GetPlayerEnergyCount(), m_nMaxEnergyNum);
    case ItemTypeEnum::Heart: return std::to_string(GetPlayerHeartCount());
    default: return "";
    }
}

void PlayerMgr::RefreshAllShow() const {
    RefreshGoldShow();
    RefreshDiamondShow();
    RefreshEnergyShow();
    RefreshPlayerLvAndExp();
}

// The range test relies on the values of `Gold` to `Heart` being consecutive. A kind added between
// them would be signalled as a currency too.
void PlayerMgr::RefreshPlayerWeathShowByItemType(ItemTypeEnum itemType) const {
    if (itemType == ItemTypeEnum::Exp)
        RefreshPlayerLvAndExp();
    else if (itemType >= ItemTypeEnum::Gold && itemType <= ItemTypeEnum::Heart)
        wealthRefreshed(itemType);
}

// Name and portrait

void PlayerMgr::LoadProfile() {
    SaveDataMgr& saves = SaveDataMgr::Inst();
    m_sPlayerName = saves.GetStringSaveData(DS_PlayerName, CommonMgr::PlayerDefaultName);
    m_sPlayerHeadImg = saves.GetStringSaveData(DS_PlayerHeadImg, CommonMgr::PlayerDefaultHeadImg);
    m_sPlayerHeadKuangImg = saves.GetStringSaveData(DS_PlayerHeadKuangImg, CommonMgr::PlayerDefaultHeadKuangImg);
    m_selectHeadFrame = saves.GetIntSaveData(DS_PlayerSelectHeadFrame, CommonMgr::PlayerDefaultSelectHeadFrame, -1);
    m_selectHeadKuangFrame =
        saves.GetIntSaveData(DS_PlayerSelectHeadKuangFrame, CommonMgr::PlayerDefaultSelectHeadKuangFrame, -1);
}

// `field` and `key` must belong together, as `LoadProfile` pairs them. The signal comes last, so
// listeners read the new text. There is no comparison with the old text: setting the same one
// saves and signals again.
void PlayerMgr::SetProfileText(std::string& field, const char* key, std::string text) {
    field = std::move(text);
    SaveDataMgr::Inst().SetStringSaveData(key, field);
    profileChanged();
}

void PlayerMgr::SetPlayerName(std::string name) {
    SetProfileText(m_sPlayerName, DS_PlayerName, std::move(name));
}

void PlayerMgr::SetPlayerHeadImg(std::string spriteName) {
    SetProfileText(m_sPlayerHeadImg, DS_PlayerHeadImg, std::move(spriteName));
}

void PlayerMgr::SetPlayerHeadKuangImg(std::string spriteName) {
    SetProfileText(m_sPlayerHeadKuangImg, DS_PlayerHeadKuangImg, std::move(spriteName));
}

// Only stores the choice. The picture itself is set by `SetPlayerHeadImg`, which raises
// `profileChanged`; this does not.
void PlayerMgr::SetSelectHeadFrame(int id) {
    m_selectHeadFrame = id;
    SaveDataMgr::Inst().SetIntSaveData(DS_PlayerSelectHeadFrame, id);
}

void PlayerMgr::SetSelectHeadKuangFrame(int id) {
    m_selectHeadKuangFrame = id;
    SaveDataMgr::Inst().SetIntSaveData(DS_PlayerSelectHeadKuangFrame, id);
}

// Energy regeneration

void PlayerMgr::SetEnergyAddTimer(EnergyAddTimer& timer) {
    // Until a timer is set here, energy changes start no countdown, and the remaining time reads
    // as 0.
    m_pEnergyAddTimer = timer;
}

bool PlayerMgr::IsEnergyTimerRunning() const {
    return m_pEnergyAddTimer && m_pEnergyAddTimer->IsTimerUpdateRun();
}

int PlayerMgr::GetEnergyTimerLastTimeNum() const {
    return m_pEnergyAddTimer ? m_pEnergyAddTimer->GetTimerCurTimeIntCount() : 0;
}

// Daily counters

void PlayerMgr::LoadBuyDiamondAdData() {
    // The fields are read in the order in which `SaveBuyDiamondAdData` joins them: the count, then
    // the stamp.
    SaveDataMgr::Inst().Read(DS_BuyDiamondByAdData, "0_0", [this](SavedString& saved) {
        m_nBuyDiamondAdCount = saved.Int();
        m_pBuyDiamondAdLastDate.Read(saved);
    });
    const DayStamp::Age age = m_pBuyDiamondAdLastDate.GetAge();
    if (age == DayStamp::Age::Today)
        return;
    // A stamp in the future, as after the clock was set back, keeps the count, so changing the
    // clock this way does not renew the allowance. With 3 videos watched and a stamp two days
    // ahead, the count stays 3 and the stamp moves to today, from where the next day resets it as
    // usual.
    if (age != DayStamp::Age::Future)
        m_nBuyDiamondAdCount = 0;
    m_pBuyDiamondAdLastDate.StampToday();
    SaveBuyDiamondAdData();
}

void PlayerMgr::OnBuyDiamondAdSucCall() {
    // Limiting before adding keeps the result within the daily maximum whatever was loaded. If the
    // limit were 5, 4 would become 5, 5 would stay 5, and 9 would come down to 5.
    m_nBuyDiamondAdCount = std::min(m_nBuyDiamondAdCount, CommonMgr::BuyDiamondMaxAdCountPerDay - 1) + 1;
    SaveBuyDiamondAdData();
}

void PlayerMgr::SaveBuyDiamondAdData() const {
    SaveDataMgr::Inst().SetStringSaveData(DS_BuyDiamondByAdData,
                                          JoinFields(m_nBuyDiamondAdCount, m_pBuyDiamondAdLastDate.Text()));
}

void PlayerMgr::LoadLandVideoSpeedData() {
    // Without a save the player starts with the full allowance, not with 0.
    const std::string unused = JoinFields(CommonMgr::LandVideoSpeedPlantMaxCountPerDay, 0);
    SaveDataMgr::Inst().Read(DS_LandVideoSpeedPlantData, unused, [this](SavedString& saved) {
        m_nLandVideoSpeedPlantLastTimes = saved.Int();
        m_dLandVideoSpeedPlantLastUseTime.Read(saved);
    });
    // A stamp less than a whole day ahead stands.
    const int days = m_dLandVideoSpeedPlantLastUseTime.DaysElapsed();
    if (days == 0)
        return;
    // Two days later the allowance is full again. A stamp two days ahead leaves the remaining
    // number alone, and only the stamp is brought back to today.
    if (days > 0)
        m_nLandVideoSpeedPlantLastTimes = CommonMgr::LandVideoSpeedPlantMaxCountPerDay;
    m_dLandVideoSpeedPlantLastUseTime.StampToday();
    SaveLandVideoSpeedData();
}

int PlayerMgr::AddLandVideoSpeedProp(int addCount) {
    // Only the lower end is bounded: adding 2 to a full allowance leaves 2 more than the daily
    // number, until a new day sets it back.
    m_nLandVideoSpeedPlantLastTimes = std::max(0, CommonMgr::SaturatingAdd(m_nLandVideoSpeedPlantLastTimes, addCount));
    // The number now belongs to today, so loading it again on the same day keeps it.
    m_dLandVideoSpeedPlantLastUseTime.StampToday();
    SaveLandVideoSpeedData();
    return m_nLandVideoSpeedPlantLastTimes;
}

void PlayerMgr::SaveLandVideoSpeedData() const {
    SaveDataMgr::Inst().SetStringSaveData(
        DS_LandVideoSpeedPlantData,
        JoinFields(m_nLandVideoSpeedPlantLastTimes, m_dLandVideoSpeedPlantLastUseTime.Text()));
}

} // namespace posy

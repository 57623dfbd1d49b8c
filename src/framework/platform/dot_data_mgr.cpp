/*
 * Keeps saved counts of login days, logins and daily deeds, and sends an event when a count lands
 * exactly on a mark. A start of the game or a new day goes through `BeginLoginDay` and then
 * `CountLogin`, which saves the result. Play time is measured apart from these, by a timer that is
 * restarted after each step until the last one.
 */
#include "framework/platform/dot_data_mgr.h"

#include "framework/app/game_hooks.h"
#include "framework/data/common_mgr.h"
#include "framework/data/save_data_mgr.h"

#include <algorithm>

namespace posy {
namespace {

constexpr char DDS_FirstOpenGameState[] = "DDS_FirstOpenGameState";
constexpr char DDS_LoginDays[] = "DDS_LoginDays";
constexpr char DDS_FlowerOrderSubmitNum[] = "DDS_FlowerOrderSubmitNum";
constexpr char DDS_CultivateSeedlingHarvestNum[] = "DDS_CultivateSeedlingHarvestNum";
constexpr char DDS_LandPlantNumPerDay[] = "DDS_LandPlantNumPerDay";
constexpr char DDS_MarketOrderSubmitNum[] = "DDS_MarketOrderSubmitNum";
constexpr char DDS_VaseGoodMakeNum[] = "DDS_VaseGoodMakeNum";
constexpr char DDS_VaseGoodOrderSubmitNum[] = "DDS_VaseGoodOrderSubmitNum";
constexpr char DDS_PetExploreGetRewardNum[] = "DDS_PetExploreGetRewardNum";

constexpr int kPlayTimeStepSeconds = 300;
constexpr int kPlayTimeSteps = 6;

/// Adds one to a daily counter, and returns it.
int CountToday(const char* key) {
    SaveDataMgr& save = SaveDataMgr::Inst();
    // Saturating, so a huge saved count stays at the limit and does not overflow.
    const int count = CommonMgr::SaturatingAdd(save.GetIntSaveData(key, 0), 1);
    save.SetIntSaveData(key, count);
    return count;
}

void ClearDailyCounters() {
    // A counter used with `CountToday` must be listed here, or it runs on into the next day.
    for (const char* key :
         {DDS_FlowerOrderSubmitNum, DDS_CultivateSeedlingHarvestNum, DDS_LandPlantNumPerDay, DDS_MarketOrderSubmitNum,
          DDS_VaseGoodMakeNum, DDS_VaseGoodOrderSubmitNum, DDS_PetExploreGetRewardNum})
        SaveDataMgr::Inst().SetIntSaveData(key, 0);
}

std::vector<int> UnlockedFlowerStarLevels() {
    return GameHooks::Inst().unlockedFlowerStarLevels();
}

} // namespace

void GamePlayTimer::OnTimeEndCall() {
    DotDataMgr::Inst().OnGamePlayTimerEndCall();
}

void DotDataMgr::InitData() {
    // The fields are read in the order in which `CountLogin` joins them: days, logins, then the
    // stamp. The default has the same three fields.
    SaveDataMgr::Inst().Read(DDS_LoginDays, "0_0_0", [this](SavedString& saved) {
        m_nLoginDays = saved.Int();
        m_nLoginTimes = saved.Int();
        m_pGameStartTime.Read(saved);
    });
}

void DotDataMgr::OnGameStartClickCall() {
    if (SaveDataMgr::Inst().GetIntSaveData(DDS_FirstOpenGameState, 0) == 0) {
        SaveDataMgr::Inst().SetIntSaveData(DDS_FirstOpenGameState, 1);
        TrackAdjustDot(10001);
    }

    // The age must be taken before the stamp is renewed, or the last start would always look like
    // today's.
    const DayStamp::Age age = m_pGameStartTime.GetAge();
    m_pGameStartTime.StampToday();
    // With no earlier stamp the saved day count is dropped, so that `BeginLoginDay` makes this day
    // 1.
    if (age == DayStamp::Age::Unset)
        m_nLoginDays = 0;
    // For any other age the day goes on: the daily counters stay, and just the login count rises.
    if (age == DayStamp::Age::Unset || age == DayStamp::Age::Past)
        BeginLoginDay();
    CountLogin();

    m_nGamePlayLastTimeTag = 0;
    StartPlayTimeStep();
}

// Handles a day that changes without a new start. The running game counts as the first login of
// the new day, while play time is left alone.
void DotDataMgr::ResetSaveDataOnNewDay() {
    m_pGameStartTime.StampNewDay();
    BeginLoginDay();
    CountLogin();
}

void DotDataMgr::BeginLoginDay() {
    m_nLoginDays = CommonMgr::SaturatingAdd(m_nLoginDays, 1);
    // Cleared before `CountLogin` adds one, so the first login of a day is number 1 and sends
    // 10201.
    m_nLoginTimes = 0;
    ClearDailyCounters();
    // Day 7 is the third mark and sends 10103.
    TrackAt(m_nLoginDays, 10101, {2, 3, 7, 14});
}

void DotDataMgr::CountLogin() {
    m_nLoginTimes = CommonMgr::SaturatingAdd(m_nLoginTimes, 1);
    // The stamp is saved along with the counts, so it must be renewed before this call.
    SaveDataMgr::Inst().SetStringSaveData(DDS_LoginDays,
                                          JoinFields(m_nLoginDays, m_nLoginTimes, m_pGameStartTime.Text()));
    TrackAt(m_nLoginTimes, 10201, {1, 5, 10, 15, 20});
}

void DotDataMgr::StartPlayTimeStep() const {
    if (m_pGamePlayTimer)
        m_pGamePlayTimer->StartPlay(kPlayTimeStepSeconds);
}

void DotDataMgr::OnGamePlayTimerEndCall() {
    // The tag rises before it is added, so the steps send 10301 to 10306. The last comes after 6 ×
    // 300 = 1800 seconds, and the timer is then left stopped.
    TrackAdjustDot(10300 + ++m_nGamePlayLastTimeTag);
    if (m_nGamePlayLastTimeTag < kPlayTimeSteps)
        StartPlayTimeStep();
}

void DotDataMgr::OnSubmitFlowerOrderCall() const {
    // The sixth order of a day sends 10605; the seventh sends nothing.
    TrackAt(CountToday(DDS_FlowerOrderSubmitNum), 10604, {1, 6, 10, 15, 20, 25, 30, 40, 50});
}

void DotDataMgr::OnCultivateSeedlingHarvestCall() const {
    TrackAt(CountToday(DDS_CultivateSeedlingHarvestNum), 10703, {1, 5, 10, 20, 30, 50});
}

void DotDataMgr::OnLandPlantCall() const {
    TrackAt(CountToday(DDS_LandPlantNumPerDay), 11001, {5, 10, 15, 20, 25, 30, 40, 50});
}

void DotDataMgr::OnMarketOrderSubmitCall() const {
    TrackAt(CountToday(DDS_MarketOrderSubmitNum), 11201, {1, 2, 3, 4, 5, 6, 7});
}

void DotDataMgr::OnVaseGoodMakeSucCall() const {
    TrackAt(CountToday(DDS_VaseGoodMakeNum), 11301, {1, 5, 10, 15, 20});
}

void DotDataMgr::OnVaseGoodOrderSubmitCall() const {
    TrackAt(CountToday(DDS_VaseGoodOrderSubmitNum), 11401, {3, 5, 10, 15, 20});
}

void DotDataMgr::OnGetPetExploreRewardCall() const {
    TrackAt(CountToday(DDS_PetExploreGetRewardNum), 11501, {1, 2, 3, 4, 5});
}

void DotDataMgr::OnLandUnlockCall() const {
    // This count is looked up, not stepped by one here. If it goes from 4 to 6 between two
    // reports, the event for 5 is not sent.
    TrackAt(GameHooks::Inst().countUnlockedLands(), 10801, {1, 3, 5, 10, 13, 17, 20, 30, 40, 50});
}

void DotDataMgr::OnFlowerUnlockCall() const {
    TrackAt(static_cast<int>(UnlockedFlowerStarLevels().size()), 10901, {4, 7, 8, 13, 18, 23});
}

void DotDataMgr::OnFlowerStarUpCall(int starLv) const {
    TrackAt(starLv, 11101, {2, 3, 4});
    // Flowers above `starLv` count too, since they have passed through that level.
    const auto flowers = static_cast<int>(
        std::ranges::count_if(UnlockedFlowerStarLevels(), [starLv](int level) { return level >= starLv; }));
    // The number ranges follow one another: 11104 to 11106 for level 2, 11107 to 11110 for level 3
    // and 11111 to 11114 for level 4. Ten flowers at level 4 send 11113.
    if (starLv == 2)
        TrackAt(flowers, 11104, {10, 15, 20});
    else if (starLv == 3 || starLv == 4)
        TrackAt(flowers, starLv == 3 ? 11107 : 11111, {3, 5, 10, 15});
}

} // namespace posy

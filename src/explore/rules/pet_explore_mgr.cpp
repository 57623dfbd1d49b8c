/*
 * Runs the pet's exploration as a cycle of three states. A start takes its price and moves Idle to
 * Exploring, the timer's end moves that to Finished, and collecting the reward returns to Idle.
 * Once the save is loaded, each change of state goes through SetRun, which saves at once, and the
 * signal follows so that listeners read the new state. The timer must be handed over through
 * SetPetExploreTimer before a start, a speed-up or a question about the seconds left.
 */
#include "explore/rules/pet_explore_mgr.h"

#include "economy/rules/item_mgr.h"
#include "economy/rules/player_mgr.h"
#include "economy/rules/spending.h"
#include "explore/rules/pet_explore_config_mgr.h"
#include "explore/rules/pet_explore_timer.h"
#include "framework/data/common_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "framework/platform/dot_data_mgr.h"
#include "framework/platform/rewarded_video.h"
#include "runtime/core/random.h"
#include "tasks/rules/features/system_type.h"
#include "tasks/rules/task_mgr.h"

#include <algorithm>

namespace posy {
namespace {

constexpr int kItemRewardType = 1;

const PetExploreData* FindRow(int exploreId) {
    return PetExploreConfigMgr::Inst().GetExploreDataById(exploreId);
}

int DrawRate() {
    return RandomRange(0, PetExploreFind::kRateScale);
}

// Draws once, in the lambda's capture, and takes the first vase whose rate lies above the draw.
// The rates therefore work as rising thresholds: with rates 30 and 100, a draw of 45 passes the
// first and takes the second. A draw above them all falls back to the first vase, so the list must
// not be empty.
const PetExploreFind& DrawVase(const std::vector<PetExploreFind>& vases) {
    const auto drawn = std::ranges::find_if(vases, [draw = DrawRate()](const auto& vase) { return draw < vase.rate; });
    return drawn == vases.end() ? vases.front() : *drawn;
}

// Adds one entry to each of the three lists, so that the same index describes the same item in all
// of them.
void Pay(const PetExploreFind& find, PetExploreReward& reward) {
    ItemMgr::Inst().AddItemHaveCountByItemId(find.itemId, find.num);
    reward.itemIds.push_back(find.itemId);
    reward.itemNums.push_back(find.num);
    reward.itemTypes.push_back(kItemRewardType);
}

} // namespace

void PetExploreMgr::InitData() {
    SaveDataMgr::Inst().Read(SaveDataDefine::DS_PetExploreData, "0_0_0_0_0_0_0", [this](SavedString& saved) {
        m_nPetExploreState = saved.Enum(PetExploreState::Finished);
        m_nPetExploreId = saved.Int();
        m_nPetExploreType = saved.Int();
        for (int& starts : m_startsToday)
            starts = saved.Int();
        m_pLastOpenTime.Read(saved);
        const PetExploreData* row = FindRow(m_nPetExploreId);
        // An idle pet needs no row. A run must name a known one of the right type, because
        // OnGetRewardCall uses the row without testing it.
        SavedString::Require(m_nPetExploreState == PetExploreState::Idle ||
                                 (row && row->ExploreType == m_nPetExploreType),
                             "it names an unknown map");
    });
    const DayStamp::Age age = m_pLastOpenTime.GetAge();
    // Only a past day clears the counts. A stamp that was never set is just written, and the
    // counts stay as loaded.
    if (age == DayStamp::Age::Past)
        m_startsToday = {};
    if (age == DayStamp::Age::Past || age == DayStamp::Age::Unset) {
        m_pLastOpenTime.StampToday();
        Save();
    }
}

void PetExploreMgr::ResetSaveDataOnNewDay() {
    m_startsToday = {};
    m_pLastOpenTime.StampNewDay();
    Save();
    if (m_nPetExploreState == PetExploreState::Idle)
        newDayWhileIdle();
}

void PetExploreMgr::SetPetExploreTimer(PetExploreTimer& timer) {
    m_pPetExploreTimer = timer;
}

int PetExploreMgr::GetSecondsLeft() const {
    return m_pPetExploreTimer->GetTimerCurTimeIntCount();
}

const PetExploreData& PetExploreMgr::GetMapForPlayer(int exploreType) {
    return *PetExploreConfigMgr::Inst().GetPetExploreDataByPlayerLvAndType(PlayerMgr::Inst().PlayerLv(), exploreType);
}

void PetExploreMgr::BuyRun(int exploreType, PetExploreCost costType) {
    const PetExploreData& map = GetMapForPlayer(exploreType);
    const int gems = costType == PetExploreCost::Gems ? kGemExploreCostGemsNum : 0;
    // Diamonds and gold are both tested before either is taken, so a player short of gold does not
    // lose diamonds. For Free and Video the diamond price is 0.
    if (m_nPetExploreState != PetExploreState::Idle || !HasStartsLeft(costType) || !CheckDiamondsOrToast(gems) ||
        !CheckGoldOrToast(map.NeedICoin))
        return;
    switch (costType) {
    case PetExploreCost::Free: PayAndStart(map, costType); break;
    case PetExploreCost::Gems:
        if (TrySpendDiamonds(gems) && PayAndStart(map, costType))
            DotDataMgr::Inst().OnStartPetExploreByGemsCall();
        break;
    case PetExploreCost::Video:
        DotDataMgr::Inst().OnStartPetExploreVideoBtnClick();
        ShowRewardedVideo([this, &map] {
            if (PayAndStart(map, PetExploreCost::Video))
                DotDataMgr::Inst().OnStartPetExploreByVideoCall();
        });
        break;
    }
}

bool PetExploreMgr::PayAndStart(const PetExploreData& map, PetExploreCost costType) {
    // Tests the state again because a video start arrives here later, from a callback.
    if (m_nPetExploreState != PetExploreState::Idle || !TrySpendGold(map.NeedICoin, SystemTypeEnum::PetExplore))
        return false;
    OnStartPetExploreCall(map.ExploreType, map.ExploreId, costType);
    return true;
}

void PetExploreMgr::BuySpeedUp() {
    if (m_nPetExploreState != PetExploreState::Exploring || !TrySpendDiamonds(kSpeedUpCostGemsNum))
        return;
    OnExploreSpeedUpCall();
    DotDataMgr::Inst().OnPetExploreGemsSpeedCall();
}

void PetExploreMgr::OnStartPetExploreCall(int exploreType, int exploreId, PetExploreCost costType) {
    if (m_nPetExploreState != PetExploreState::Idle || !FindRow(exploreId))
        return;
    // Free, Gems and Video (1, 2, 3) use slots 0, 1 and 2. The count goes up before SetRun, so
    // that its one save holds both the count and the run.
    int& startsToday = m_startsToday[IndexOf(costType)];
    startsToday = CommonMgr::SaturatingAdd(startsToday, 1);
    SetRun(PetExploreState::Exploring, exploreId, exploreType);
    // The timer runs before the signal, so that listeners can already show the time left.
    m_pPetExploreTimer->StartRun(kPetExploreTime);
    exploreStarted();
}

void PetExploreMgr::OnExploreSpeedUpCall() {
    // Goes through the timer, which clears its own run and then calls OnTimerEndCall.
    m_pPetExploreTimer->OnTimeEndCall();
}

void PetExploreMgr::OnTimerEndCall() {
    if (m_nPetExploreState != PetExploreState::Exploring)
        return;
    // The id and type are kept, since the reward and its box are still chosen by them.
    SetRun(PetExploreState::Finished, m_nPetExploreId, m_nPetExploreType);
    exploreEnded();
}

PetExploreReward PetExploreMgr::OnGetRewardCall() {
    PetExploreReward reward;
    if (m_nPetExploreState != PetExploreState::Finished)
        return reward;
    const PetExploreData& row = *FindRow(m_nPetExploreId);
    reward.exp = row.RewardExp;
    PlayerMgr::Inst().AddPlyerExp(reward.exp, false);
    Pay(DrawVase(row.RewardVases), reward);
    // Each item has a draw of its own, unlike the vases, so a run may bring none of them or
    // several.
    for (const PetExploreFind& item : row.RewardItems) {
        if (DrawRate() < item.rate)
            Pay(item, reward);
    }
    // The task needs the type, which the next line resets to 0.
    TaskMgr::Inst().OnPetExploreOverChangeTaskNeed(m_nPetExploreType);
    SetRun(PetExploreState::Idle, 0, 0);
    rewardCollected();
    return reward;
}

void PetExploreMgr::SetRun(PetExploreState state, int exploreId, int exploreType) {
    m_nPetExploreState = state;
    m_nPetExploreId = exploreId;
    m_nPetExploreType = exploreType;
    Save();
}

void PetExploreMgr::Save() const {
    // The order of the fields must match the reads in InitData.
    SaveDataMgr::Inst().SetStringSaveData(SaveDataDefine::DS_PetExploreData,
                                          JoinFields(static_cast<int>(m_nPetExploreState), m_nPetExploreId,
                                                     m_nPetExploreType, m_startsToday[0], m_startsToday[1],
                                                     m_startsToday[2], m_pLastOpenTime.Text()));
}

} // namespace posy

#include "explore/rules/pet_explore_mgr.h"

#include "economy/rules/item_mgr.h"
#include "economy/rules/player_mgr.h"
#include "explore/rules/pet_explore_config_mgr.h"
#include "explore/rules/pet_explore_timer.h"
#include "framework/data/common_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "runtime/core/random.h"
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

const PetExploreFind& DrawVase(const std::vector<PetExploreFind>& vases) {
    const auto drawn = std::ranges::find_if(vases, [draw = DrawRate()](const auto& vase) { return draw < vase.rate; });
    return drawn == vases.end() ? vases.front() : *drawn;
}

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
        for (int* field :
             {&m_nPetExploreId, &m_nPetExploreType, &m_nFreeExploreNum, &m_nGemExploreNum, &m_nVideoExploreNum})
            *field = saved.Int();
        m_pLastOpenTime.Read(saved);
        const PetExploreData* row = FindRow(m_nPetExploreId);
        SavedString::Require(m_nPetExploreState == PetExploreState::Idle ||
                                 (row && row->ExploreType == m_nPetExploreType),
                             "it names an unknown map");
    });
    const DayStamp::Age age = m_pLastOpenTime.GetAge();
    if (age == DayStamp::Age::Past)
        ResetDailyCounts();
    if (age == DayStamp::Age::Past || age == DayStamp::Age::Unset) {
        m_pLastOpenTime.StampToday();
        Save();
    }
}

void PetExploreMgr::ResetSaveDataOnNewDay() {
    ResetDailyCounts();
    m_pLastOpenTime.StampNewDay();
    Save();
    if (m_nPetExploreState == PetExploreState::Idle)
        newDayWhileIdle();
}

void PetExploreMgr::ResetDailyCounts() {
    m_nFreeExploreNum = m_nGemExploreNum = m_nVideoExploreNum = 0;
}

void PetExploreMgr::SetPetExploreTimer(PetExploreTimer& timer) {
    m_pPetExploreTimer = timer;
}

void PetExploreMgr::OnStartPetExploreCall(int exploreType, int exploreId, PetExploreCost costType) {
    if (m_nPetExploreState != PetExploreState::Idle || !FindRow(exploreId))
        return;
    int& startsToday = GetStartsToday(costType);
    startsToday = CommonMgr::SaturatingAdd(startsToday, 1);
    SetRun(PetExploreState::Exploring, exploreId, exploreType);
    m_pPetExploreTimer->StartRun(kPetExploreTime);
    exploreStarted();
}

int& PetExploreMgr::GetStartsToday(PetExploreCost costType) {
    if (costType == PetExploreCost::Free)
        return m_nFreeExploreNum;
    return costType == PetExploreCost::Gems ? m_nGemExploreNum : m_nVideoExploreNum;
}

void PetExploreMgr::OnExploreSpeedUpCall() {
    m_pPetExploreTimer->OnTimeEndCall();
}

void PetExploreMgr::OnTimerEndCall() {
    if (m_nPetExploreState != PetExploreState::Exploring)
        return;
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
    for (const PetExploreFind& item : row.RewardItems) {
        if (DrawRate() < item.rate)
            Pay(item, reward);
    }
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
    SaveDataMgr::Inst().SetStringSaveData(SaveDataDefine::DS_PetExploreData,
                                          JoinFields(static_cast<int>(m_nPetExploreState), m_nPetExploreId,
                                                     m_nPetExploreType, m_nFreeExploreNum, m_nGemExploreNum,
                                                     m_nVideoExploreNum, m_pLastOpenTime.Text()));
}

} // namespace posy

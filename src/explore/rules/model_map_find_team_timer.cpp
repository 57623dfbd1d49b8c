/*
 * Takes a team from locked to idle, out on a run, back with a reward, and idle again. Once loaded,
 * each change of state goes through SetState, which saves it at once. The start time is saved only
 * with a run in progress, and from it InitData works out what is left after a restart. Time
 * running out and a speed-up both end the run in OnTimeEndCall.
 */
#include "explore/rules/model_map_find_team_timer.h"

#include "economy/rules/player_mgr.h"
#include "explore/rules/exploreseed_config_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "framework/timers/timer_mgr.h"
#include "land/rules/flower_seedling_mgr.h"
#include "tasks/rules/features/system_type.h"

namespace posy {
namespace {

constexpr int kSecondsPerDiamond = 360;

std::string TeamKey(int teamId) {
    return SaveKey(SaveDataDefine::DS_ModelMapFindTeamState, teamId);
}

const ExploreseedData* FindPlace(int placeId) {
    return ExploreseedConfigMgr::Inst().GetExploreseedDataByExploreseedId(placeId);
}

// An id other than gold or diamonds is taken as a flower, whose seedlings are added at star level
// 1.
void PayReward(const ExploreseedData& place) {
    if (place.RewardId == ExploreseedData::kGoldRewardId)
        PlayerMgr::Inst().AddPlayerGoldCount(place.RewardCount, SystemTypeEnum::None, false);
    else if (place.RewardId == ExploreseedData::kDiamondRewardId)
        PlayerMgr::Inst().AddPlayerDiamondCount(place.RewardCount, false);
    else
        FlowerSeedlingMgr::Inst().AddFlowerSeedingNumByFlowerIdAndFlowerStarLv(place.RewardId, 1, place.RewardCount);
}

} // namespace

ModelMapFindTeamTimer* ModelMapFindTeamTimer::Find(int teamId) {
    return TimerMgr::Inst().FindTimerItem<ModelMapFindTeamTimer>(TimerItemType::EnumModelMapFindTeam, teamId);
}

void ModelMapFindTeamTimer::InitData(std::string itemName, int teamId) {
    BaseTimerItem::InitData(std::move(itemName), teamId);
    std::optional<DateTime> start;
    // The fields are state, place and start time. With nothing saved, the first team is idle and
    // the other locked.
    SaveDataMgr::Inst().Read(TeamKey(teamId), teamId == kFirstTeamId ? "1_0_0" : "0_0_0", [&](SavedString& saved) {
        m_nFindState = saved.Enum(ModelMapFindState::Over);
        m_nFindMapPlaceId = saved.Int();
        start = saved.Moment();
        // ResumeFind and OnTeamGetRewardCall use the place without a null test and rely on this
        // check.
        SavedString::Require(m_nFindMapPlaceId == 0 || FindPlace(m_nFindMapPlaceId), "it names an unknown place");
    });
    const bool isOut = m_nFindState == ModelMapFindState::Finding || m_nFindState == ModelMapFindState::Over;
    // A team that is out without a place can neither go on nor be paid, so it becomes idle. In the
    // last branch, a start time left over in a state other than Finding is dropped by saving
    // again.
    if (isOut && m_nFindMapPlaceId == 0)
        SetState(ModelMapFindState::None, 0);
    else if (m_nFindState == ModelMapFindState::Finding)
        ResumeFind(start);
    else if (start)
        SetState(m_nFindState, m_nFindMapPlaceId);
}

void ModelMapFindTeamTimer::ResumeFind(std::optional<DateTime> start) {
    const ExploreseedData& place = *FindPlace(m_nFindMapPlaceId);
    const DateTime now = DateTime::Now();
    // With no start time, or one in the future because the clock was set back, the run begins
    // again in full. Otherwise a run of 600 seconds begun 200 seconds ago has 400 left, and one
    // begun 700 seconds ago ends here.
    if (!start || now < *start)
        StartFind(place);
    else if (const double left = place.ExploreTime - now.SecondsSince(*start); left > 0)
        StartCount(left);
    else
        OnTimeEndCall();
}

void ModelMapFindTeamTimer::StartFind(const ExploreseedData& place) {
    SetState(ModelMapFindState::Finding, place.ID, DateTime::Now());
    StartCount(place.ExploreTime);
    findStarted();
}

void ModelMapFindTeamTimer::OnTimeEndCall() {
    // A speed-up arrives with the countdown still running.
    StopCount();
    SetState(ModelMapFindState::Over, m_nFindMapPlaceId);
    findEnded();
}

int ModelMapFindTeamTimer::GetSpeedUpDiamondCost() const {
    const int seconds = GetTimerCurTimeIntCount();
    // Rounds up: 1 to 360 seconds cost 1 diamond, 361 cost 2, and 0 cost nothing.
    return seconds / kSecondsPerDiamond + (seconds % kSecondsPerDiamond > 0 ? 1 : 0);
}

void ModelMapFindTeamTimer::OnTeamUnlockCall() {
    if (m_nFindState == ModelMapFindState::Lock)
        SetState(ModelMapFindState::None, 0);
}

void ModelMapFindTeamTimer::OnTeamStartFind(int mapPlaceId, bool isGuide) {
    const ExploreseedData* place = FindPlace(mapPlaceId);
    if (!place || m_nFindState != ModelMapFindState::None)
        return;
    StartFind(*place);
    // Comes after StartFind, which starts the countdown that a guide holds. The hold is not saved
    // but the start time is, so after a restart the time counts from there.
    SetTimerUpdateRunState(!isGuide);
}

void ModelMapFindTeamTimer::OnSpeedUpCall() {
    if (m_nFindState == ModelMapFindState::Finding)
        OnTimeEndCall();
}

const ExploreseedData* ModelMapFindTeamTimer::OnTeamGetRewardCall() {
    if (m_nFindState != ModelMapFindState::Over)
        return nullptr;
    // The place is looked up before SetState clears its id. The team is idle before the reward is
    // paid, so a second call finds no run to pay for.
    const ExploreseedData* place = FindPlace(m_nFindMapPlaceId);
    SetState(ModelMapFindState::None, 0);
    PayReward(*place);
    return place;
}

void ModelMapFindTeamTimer::OnTeamDataResetCall() {
    StopCount();
    SetState(ModelMapFindState::None, 0);
}

void ModelMapFindTeamTimer::SetState(ModelMapFindState state, int mapPlaceId, std::optional<DateTime> start) {
    m_nFindState = state;
    m_nFindMapPlaceId = mapPlaceId;
    // Must match the order in which InitData reads. Without a start time a 0 is written, so an
    // idle team is saved as "1_0_0".
    SaveDataMgr::Inst().SetStringSaveData(
        TeamKey(GetTimerId()), JoinFields(static_cast<int>(state), mapPlaceId, start ? start->MomentText() : "0"));
}

} // namespace posy

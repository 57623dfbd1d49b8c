#pragma once

#include "framework/data/day_stamp.h"
#include "runtime/core/context.h"
#include "runtime/core/signal.h"

#include <vector>

namespace posy {

class PetExploreTimer;

enum class PetExploreState { Idle = 0, Exploring = 1, Finished = 2 };
/// What was paid for a start, on top of the map's gold.
enum class PetExploreCost { Free = 1, Gems = 2, Video = 3 };

/// What a run paid, in the form that the reward popup takes.
struct PetExploreReward {
    int exp = 0;
    std::vector<int> itemIds, itemNums, itemTypes;
};

/// The pet's runs, and how many of each kind were started today.
class PetExploreMgr : public Singleton<PetExploreMgr> {
public:
    static constexpr int kPetExploreTime = 1200;
    static constexpr int kFreeExploreMaxNum = 1;
    static constexpr int kGemExploreMaxNum = 10;
    static constexpr int kVideoExploreMaxNum = 5;
    static constexpr int kSpeedUpCostGemsNum = 20;
    static constexpr int kGemExploreCostGemsNum = 20;

    void InitData();
    void ResetSaveDataOnNewDay();

    /// The caller has tested the day's cap and taken the price. Nothing happens unless the pet is idle.
    void OnStartPetExploreCall(int exploreType, int exploreId, PetExploreCost costType);
    /// Ends the run now. The caller has taken the price.
    void OnExploreSpeedUpCall();
    void OnTimerEndCall();
    /// Draws and pays the reward of a finished run. Empty in any other state.
    PetExploreReward OnGetRewardCall();

    PetExploreState GetPetExploreState() const { return m_nPetExploreState; }
    // The row and the map of the run; 0 when idle.
    int GetPetExploreId() const { return m_nPetExploreId; }
    int GetPetExploreType() const { return m_nPetExploreType; }
    int GetFreeExploreNum() const { return m_nFreeExploreNum; }
    int GetGemExploreNum() const { return m_nGemExploreNum; }
    int GetVideoExploreNum() const { return m_nVideoExploreNum; }

    void SetPetExploreTimer(PetExploreTimer& timer);
    PetExploreTimer* GetPetExploreTimer() const { return m_pPetExploreTimer.Get(); }

    // For the kennel and the form.
    Signal<> exploreStarted;
    Signal<int> timeLeftChanged; ///< Whole seconds.
    Signal<> exploreEnded;
    Signal<> rewardCollected;
    Signal<> newDayWhileIdle;

private:
    void ResetDailyCounts();
    int& GetStartsToday(PetExploreCost costType);
    void SetRun(PetExploreState state, int exploreId, int exploreType);
    void Save() const;

    PetExploreState m_nPetExploreState = PetExploreState::Idle;
    int m_nPetExploreId = 0;
    int m_nPetExploreType = 0;
    int m_nFreeExploreNum = 0;
    int m_nGemExploreNum = 0;
    int m_nVideoExploreNum = 0;
    DayStamp m_pLastOpenTime;
    Ref<PetExploreTimer> m_pPetExploreTimer;
};

} // namespace posy

#pragma once

#include "framework/data/day_stamp.h"
#include "runtime/core/context.h"
#include "runtime/core/signal.h"

#include <array>
#include <vector>

namespace posy {

class PetExploreTimer;
struct PetExploreData;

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
    static constexpr int kSpeedUpCostGemsNum = 20;
    static constexpr int kGemExploreCostGemsNum = 20;

    void InitData();
    void ResetSaveDataOnNewDay();

    // What the player does. Each takes its price, or says in a toast what is lacking.

    /// Sends an idle pet to a map, within the day's cap. A video start is paid for once the video was watched.
    void BuyRun(int exploreType, PetExploreCost costType);
    /// Ends a run that is still on.
    void BuySpeedUp();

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
    int GetSecondsLeft() const;
    /// The row that a run on this map would follow at the player's level.
    static const PetExploreData& GetMapForPlayer(int exploreType);

    int GetStartsToday(PetExploreCost costType) const { return m_startsToday[IndexOf(costType)]; }
    static int GetMaxStarts(PetExploreCost costType) { return kMaxStarts[IndexOf(costType)]; }
    bool HasStartsLeft(PetExploreCost costType) const { return GetStartsToday(costType) < GetMaxStarts(costType); }

    void SetPetExploreTimer(PetExploreTimer& timer);
    PetExploreTimer* GetPetExploreTimer() const { return m_pPetExploreTimer.Get(); }

    // For the kennel and the form.
    Signal<> exploreStarted;
    Signal<> exploreEnded;
    Signal<> rewardCollected;
    Signal<> newDayWhileIdle;

private:
    /// One count for each `PetExploreCost`.
    using StartCounts = std::array<int, 3>;
    static constexpr StartCounts kMaxStarts{1, 10, 5};
    static std::size_t IndexOf(PetExploreCost costType) { return static_cast<std::size_t>(costType) - 1; }

    /// Takes the map's gold and starts, unless the pet has left or the gold has gone since the player asked.
    bool PayAndStart(const PetExploreData& map, PetExploreCost costType);
    void SetRun(PetExploreState state, int exploreId, int exploreType);
    void Save() const;

    PetExploreState m_nPetExploreState = PetExploreState::Idle;
    int m_nPetExploreId = 0;
    int m_nPetExploreType = 0;
    StartCounts m_startsToday{};
    DayStamp m_pLastOpenTime;
    Ref<PetExploreTimer> m_pPetExploreTimer;
};

} // namespace posy

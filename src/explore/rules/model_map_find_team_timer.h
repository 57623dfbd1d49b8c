#pragma once

#include "framework/timers/base_timer_item.h"
#include "runtime/core/date_time.h"
#include "runtime/core/signal.h"

#include <array>
#include <optional>

namespace posy {

struct ExploreseedData;

enum class ModelMapFindState { Lock = 0, None = 1, Finding = 2, Over = 3 };

/// One of the two teams that explore the map of places, with the countdown of its run. A request that does not fit
/// the team's state does nothing.
class ModelMapFindTeamTimer : public BaseTimerItem {
public:
    static constexpr int kFirstTeamId = 1001;
    static constexpr int kSecondTeamId = 1002;
    static constexpr int kTeamCount = 2;
    static constexpr int kSecondTeamDiamondCost = 100;

    /// Null until the timer engine has started.
    static ModelMapFindTeamTimer* Find(int teamId);
    static std::array<ModelMapFindTeamTimer*, kTeamCount> Teams() { return {Find(kFirstTeamId), Find(kSecondTeamId)}; }

    ModelMapFindTeamTimer() : BaseTimerItem(TimerItemType::EnumModelMapFindTeam) {}

    void InitData(std::string itemName, int teamId) override;
    void OnTimeEndCall() override;

    ModelMapFindState GetTeamState() const { return m_nFindState; }
    /// 1 or 2.
    int GetTeamNumber() const { return GetTimerId() - kFirstTeamId + 1; }
    /// Exploring, or waiting at its place with the reward.
    bool IsOut() const { return m_nFindState == ModelMapFindState::Finding || m_nFindState == ModelMapFindState::Over; }
    /// 0 unless the team is out.
    int GetFindMapPlaceId() const { return m_nFindMapPlaceId; }
    int GetSpeedUpDiamondCost() const;

    // The caller has taken the price.
    void OnTeamUnlockCall();
    /// For a guide the countdown is held, until a speed-up or the next start of the game.
    void OnTeamStartFind(int mapPlaceId, bool isGuide = false);
    void OnSpeedUpCall();
    /// Pays the reward of a run that is over, without refreshing the displays, and returns its place; else null.
    const ExploreseedData* OnTeamGetRewardCall();
    /// Makes the team idle from any state, even locked. A run is dropped unpaid.
    void OnTeamDataResetCall();

    // For the team's tent.
    Signal<> findStarted;
    Signal<> timeLeftChanged;
    Signal<> findEnded;

private:
    void OnTick() override { timeLeftChanged(); }
    void ResumeFind(std::optional<DateTime> start);
    void StartFind(const ExploreseedData& place);
    void SetState(ModelMapFindState state, int mapPlaceId, std::optional<DateTime> start = {});

    ModelMapFindState m_nFindState = ModelMapFindState::None;
    int m_nFindMapPlaceId = 0;
};

} // namespace posy

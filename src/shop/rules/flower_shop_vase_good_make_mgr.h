#pragma once

#include "framework/timers/saved_countdown.h"
#include "runtime/core/context.h"
#include "runtime/core/signal.h"

namespace posy {

enum class FlowerVaseGoodMakeState { None = 0, Making = 1, Over = 2 };

class FlowerVaseGoodMakeTimer : public SavedCountdown {
public:
    static constexpr int kTimerId = 1001;

    FlowerVaseGoodMakeTimer() : SavedCountdown(TimerItemType::EnumFlowerVaseMake) {}
    void InitData(std::string itemName, int itemId) override;
    void OnTimeEndCall() override;

private:
    void OnTick() override;
};

/// The shop's one making slot: vases and flowers go in, time passes, and the goods wait to be collected.
class FlowerShopVaseGoodMakeMgr : public Singleton<FlowerShopVaseGoodMakeMgr> {
public:
    void InitData();
    void SetTimer(FlowerVaseGoodMakeTimer& timer) { m_pFlowerVaseGoodMakeTimer = timer; }

    FlowerVaseGoodMakeState GetMakeVaseGoodState() const { return m_eMakeVaseGoodState; }
    int GetMakeVaseGoodId() const { return m_nMakeVaseGoodId; }
    int GetMakeVaseGoodNum() const { return m_nMakeVaseGoodNum; }
    /// How long the whole batch takes.
    int GetMakeSeconds() const;
    int GetSecondsLeft() const;
    /// In gems, at this moment.
    int GetSpeedUpPrice() const;

    /// How many of a good the held flowers and vases allow; 0 for an id that names no good.
    static int GetMaxMakeCount(int vaseGoodId);
    /// Opens the form that suits the slot's state. An idle slot's form suggests the given good.
    void ShowMakeForm(int suggestedVaseGoodId = 0) const;

    /// Takes the vases and flowers and starts. Refused unless the slot is idle and the player holds them all.
    bool OnStartMakeVaseGoodCall(int vaseGoodId, int vaseGoodNum);
    /// The two speed-ups say why not in a toast. They do nothing unless a making runs.
    void SpeedUpByGems();
    void SpeedUpByVideo();
    /// Finishes the running making; false when there is none.
    bool OnVaseGoodMakeSucCall();
    /// Gives the player the finished goods; false when there are none.
    bool OnVaseGoodMakeCollectClickCall();

    Signal<> started;
    /// With the whole seconds left.
    Signal<int> ticked;
    Signal<> finished;
    /// The slot is idle again. Comes before the tasks are told and an interstitial may show.
    Signal<> collected;

private:
    void SetSlot(FlowerVaseGoodMakeState state, int vaseGoodId, int vaseGoodNum);

    FlowerVaseGoodMakeState m_eMakeVaseGoodState = FlowerVaseGoodMakeState::None;
    int m_nMakeVaseGoodId = 0;
    int m_nMakeVaseGoodNum = 0;
    Ref<FlowerVaseGoodMakeTimer> m_pFlowerVaseGoodMakeTimer;
};

} // namespace posy

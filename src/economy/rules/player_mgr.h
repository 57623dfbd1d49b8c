#pragma once

#include "economy/rules/item_type.h"
#include "framework/data/day_stamp.h"
#include "runtime/core/context.h"
#include "runtime/core/signal.h"

#include <string>

namespace posy {

class EnergyAddTimer;
enum class SystemTypeEnum;

/// The player: level, currencies, name and portrait.
///
/// The HUD is redrawn only on request. A spend refreshes at once; a reward is added without a refresh, and whoever
/// presents it calls `Refresh...` when its icon lands.
class PlayerMgr : public Singleton<PlayerMgr> {
public:
    void InitData();
    void ResetSaveDataOnNewDay();

    // Currencies. Amounts are signed, and a count stops at 0.

    int GetPlayerGoldCount() const;
    int GetPlayerDiamondCount() const;
    int GetPlayerEnergyCount() const;
    int GetPlayerHeartCount() const;
    /// Gold earned is reported to the tasks as coming from the feature `systemType`.
    void AddPlayerGoldCount(int addGoldNum, SystemTypeEnum systemType, bool shouldRefreshShow);
    void AddPlayerDiamondCount(int addCount, bool shouldRefreshShow);
    void AddPlayerEnergyCount(int addCount, bool shouldRefreshShow);
    void AddPlayerHeartCount(int addNum, bool shouldRefreshShow);
    /// Gold that is set is not earned: the tasks hear nothing of it.
    void SetPlayerGoldCount(int goldNum, bool shouldRefreshShow);
    void SetPlayerDiamondCount(int diamondNum, bool shouldRefreshShow);
    void SetPlayerHeartCount(int heartNum, bool shouldRefreshShow);
    /// The timer is not told: an interval that is running goes on, and looks at the store when it ends.
    void SetPlayerEnergyCount(int energyNum, bool shouldRefreshShow);
    /// Where regeneration stops. Other gains may go beyond it.
    int MaxEnergyNum() const { return m_nMaxEnergyNum; }

    // Level and experience.

    int PlayerLv() const { return m_nPlayerLv; }
    /// At the top level, where experience counts no more.
    bool IsMaxLv() const;
    int PlayerExp() const { return m_nPlayerExp; }
    /// Jumps to a level and saves it. Nothing is paid, and nobody is told.
    void SetPlayerLv(int lv);
    /// Pays, and queues a popup for, every level that this reaches.
    void AddPlyerExp(int addExp, bool shouldRefresh);

    // What the HUD shows.

    /// "1250", or "3/25" for energy. `itemType` is `Gold`, `Gem`, `Energy` or `Heart`.
    std::string GetWealthText(ItemTypeEnum itemType) const;
    /// "120/300", or "MAX".
    std::string GetExpText() const;
    /// The fill of an experience bar whose empty state is `basePer`.
    float GetExpFill(float basePer) const;

    void RefreshGoldShow() const { wealthRefreshed(ItemTypeEnum::Gold); }
    void RefreshDiamondShow() const { wealthRefreshed(ItemTypeEnum::Gem); }
    void RefreshEnergyShow() const { wealthRefreshed(ItemTypeEnum::Energy); }
    void RefreshHeartShow() const { wealthRefreshed(ItemTypeEnum::Heart); }
    void RefreshPlayerLvAndExp() const { lvAndExpRefreshed(); }
    void RefreshAllShow() const;
    /// Refreshes the display of one currency, or of level and experience for `Exp`. Other kinds have none.
    void RefreshPlayerWeathShowByItemType(ItemTypeEnum itemType) const;

    /// Time to redraw this currency with `GetWealthText`.
    Signal<ItemTypeEnum> wealthRefreshed;
    Signal<> lvAndExpRefreshed;
    /// The name, the picture or the frame was set.
    Signal<> profileChanged;
    /// The seconds to the next energy: at each tick, and 0 when regeneration stops.
    Signal<int> energyCountdownChanged;

    // Name and portrait. Setting saves.

    const std::string& PlayerName() const { return m_sPlayerName; }
    const std::string& PlayerHeadImg() const { return m_sPlayerHeadImg; }
    const std::string& PlayerHeadKuangImg() const { return m_sPlayerHeadKuangImg; }
    /// The ids of the chosen picture and frame; -1 until one is chosen.
    int SelectHeadFrame() const { return m_selectHeadFrame; }
    int SelectHeadKuangFrame() const { return m_selectHeadKuangFrame; }
    /// As it is given: spaces and all, and an empty name too.
    void SetPlayerName(std::string name);
    void SetPlayerHeadImg(std::string spriteName);
    void SetPlayerHeadKuangImg(std::string spriteName);
    void SetSelectHeadFrame(int id);
    void SetSelectHeadKuangFrame(int id);

    // Energy regeneration.

    void SetEnergyAddTimer(EnergyAddTimer& timer);
    bool IsEnergyTimerRunning() const;
    /// 0 while it does not run.
    int GetEnergyTimerLastTimeNum() const;

    /// The land speed-ups by video that are left today.
    int GetLandVideoSpeedPlantTimes() const { return m_nLandVideoSpeedPlantLastTimes; }
    /// Changes them by a signed amount, and returns what is left.
    int AddLandVideoSpeedProp(int addCount);

    /// The videos watched for diamonds today. The count is kept in the save, though no form offers them.
    int GetBuyDiamondAdCount() const { return m_nBuyDiamondAdCount; }
    /// Counts one more, up to the daily limit.
    void OnBuyDiamondAdSucCall();

private:
    void LoadLvAndExp();
    void SaveLvAndExp() const;
    void SetPlayerExp(int value);
    void PlayerLvUpCall();
    void OnPlayerLvUpOverCall(int oldLv);

    void LoadProfile();
    void SetProfileText(std::string& field, const char* key, std::string text);

    void LoadBuyDiamondAdData();
    void SaveBuyDiamondAdData() const;
    void LoadLandVideoSpeedData();
    void SaveLandVideoSpeedData() const;

    int m_nPlayerLv = 1;
    int m_nPlayerExp = 0;
    int m_nPlayerLvUpExp = 1;
    int m_nMaxEnergyNum = 0;
    Ref<EnergyAddTimer> m_pEnergyAddTimer;

    std::string m_sPlayerName, m_sPlayerHeadImg, m_sPlayerHeadKuangImg;
    int m_selectHeadFrame = -1;
    int m_selectHeadKuangFrame = -1;

    int m_nBuyDiamondAdCount = 0;
    DayStamp m_pBuyDiamondAdLastDate;
    int m_nLandVideoSpeedPlantLastTimes = 0;
    DayStamp m_dLandVideoSpeedPlantLastUseTime;
};

} // namespace posy

#pragma once

#include "runtime/core/ref.h"

#include <string>

namespace posy {

enum class TimerItemType {
    EnumMin = 0,
    EnumBase = 1,
    EnumLand = 2,
    EnumOrder = 3,
    EnumMarketOrder = 4,
    EnumOrderVideoDiamond = 5,
    EnumFlowerShopDesk = 6,
    EnumModelMapFindTeam = 7,
    EnumTaskAd = 8,
    EnumEnergyAdd = 9,
    EnumCultivation = 10,
    EnumCultivatePen = 11,
    EnumFlowerVaseMake = 12,
    EnumTaskItem = 13,
    EnumPetExplore = 14,
    EnumShopChildSystem = 15,
    EnumWanliWell = 16,
    EnumAdInterstitial = 17,
    EnumGamePlay = 18,
    EnumMax = 19,
};

/// Counts seconds down under the timer engine, which owns it. Subclasses restore a saved run in `InitData`.
class BaseTimerItem : public Tracked {
public:
    explicit BaseTimerItem(TimerItemType type = TimerItemType::EnumBase) : m_eTimerType(type) {}

    virtual void InitData(std::string itemName, int itemId);
    /// One second at each tick, and the whole time away on a resume. At 0 the timer stops, then ends.
    virtual void OnTimeUpdate(float passTime);
    virtual void OnTimeEndCall() {}

    TimerItemType GetTimerType() const { return m_eTimerType; }
    const std::string& GetTimerName() const { return m_sTimerName; }
    int GetTimerId() const { return m_nTimerId; }
    bool IsTimerUpdateRun() const { return m_bIsTimeUpdate; }
    float GetTimerCurTimeFloatCount() const { return static_cast<float>(m_fTimeCount); }
    /// The seconds left as the screens show them: truncated.
    int GetTimerCurTimeIntCount() const;

protected:
    /// After a tick that did not end the run.
    virtual void OnTick() {}

    void StartCount(double seconds);
    void StopCount();
    /// Holds the count where it is, or lets it go on.
    void SetTimerUpdateRunState(bool isRunning) { m_bIsTimeUpdate = isRunning; }
    /// "DS_TimerDataDate_<name>_<id>"
    std::string GetSaveKey() const;

private:
    TimerItemType m_eTimerType;
    std::string m_sTimerName;
    int m_nTimerId = 0;
    bool m_bIsTimeUpdate = false;
    double m_fTimeCount = 0;
};

} // namespace posy

#pragma once

#include "framework/data/common_mgr.h"
#include "runtime/core/context.h"
#include "runtime/core/signal.h"

#include <unordered_map>

namespace posy {

class LandTimerItem;
class Object;

enum class LandLock { Open = 0, Locked = 1 };
enum class LandPlant { Empty = 0, Seeded = 1, Watered = 2, Regrowing = 3, Ripe = 4 };

struct LandStateData {
    int LandId = 0;
    LandLock LockType = LandLock::Open;
    int LandLv = 0;
    LandPlant LandPlantState = LandPlant::Empty;
    int LandFlowerCultivateId = 0; ///< 0 when nothing is planted.
    int LandHarvestTimes = 0;      ///< Harvests taken from this planting.

    bool IsRegrowing() const { return LockType == LandLock::Open && LandPlantState == LandPlant::Regrowing; }
};

/// The view of one plot.
class IDLandItem {
public:
    virtual ~IDLandItem() = default;
    virtual Object& GetLandObj() const = 0;
    virtual void RefreshLandShow() = 0;
    virtual void OnLandBeSeededCall() = 0;
    virtual void OnLandPlantBeWaterCall() = 0;
    /// Only shows the harvest: the flowers and the experience have been paid.
    virtual void ShowHarvest(int flowerCultivateId, int addExp) = 0;
    virtual void OnLandUnlockCall() = 0;
};

/// The plots and their cycle: seeded, watered, ripe, and regrowing until the last harvest. A request that does not
/// fit a plot's state does nothing.
class LandItemMgr : public Singleton<LandItemMgr> {
public:
    void InitData();

    /// All zeros for an id that is no plot.
    LandStateData GetLandStateByLandId(int landId) const { return GetPlot(landId).state; }
    int GetUnlockLandNum() const { return m_nHaveUnlockLandNum; }
    /// Plots open in the order of their ids. Past the last plot once all are open.
    int GetNextUnlockLandItemId() const { return m_nNextUnlockLandItemId; }

    void AddLandTimer(int landId, LandTimerItem& timer);
    LandTimerItem* GetLandTimer(int landId) const { return GetPlot(landId).timer.Get(); }
    /// The view is forgotten when it is destroyed.
    void AddLandItem(int landId, Ref<IDLandItem> view) { m_plots[landId].view = view; }
    IDLandItem* GetLandItem(int landId) const { return GetPlot(landId).view.Get(); }

    /// Takes the flower's seedling of the lowest star and plants it. False without one, or if the plot is not free.
    bool PlantSeedling(int landId, int flowerId);
    /// Spends one energy, waters, and tells the tasks. False without energy, or if the plot needs no water.
    bool WaterWithEnergy(int landId);
    /// Pays the flowers and the experience.
    void OnLandPlantHarvestCall(int landId);
    void OnWipeOutCall(int landId);
    // The caller has taken the price.
    void OnSpeedUpCall(int landId);
    /// Spends one of today's video speed-ups and ripens every regrowing plot, both at once so that a save holds
    /// both or neither.
    void OnVideoSpeedUpCall();
    void OnLandUnlockLandCall(int landId);
    /// Lets the views of a newly opened plot and of the next one catch up.
    void ShowUnlockLandAnim(int landId) const;

    // From the plot's timer.
    void OnLandPlantWaterOverCall(int landId);
    void OnLandTimerEndCall(int landId);

    // For the speed-up form.
    Signal<> anyLandRipened;
    /// A plot's id and its whole seconds left: at each tick, and with 0 after a speed-up.
    Signal<int, int> regrowthTimeChanged;

private:
    struct Plot {
        LandStateData state;
        Ref<LandTimerItem> timer;
        Ref<IDLandItem> view;
    };

    Plot GetPlot(int landId) const;
    // Null unless there is such a plot in that state.
    Plot* FindPlot(int landId, LandLock lock);
    Plot* FindOpenPlot(int landId, LandPlant plantState);
    void Ripen(Plot& plot) const;
    static void Clear(Plot& plot);
    void UnlcokLandItemCall(int landId);

    std::unordered_map<int, Plot> m_plots;
    int m_nHaveUnlockLandNum = 0;
    int m_nNextUnlockLandItemId = CommonMgr::FirstLandItemId;
};

} // namespace posy

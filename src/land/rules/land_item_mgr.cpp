/*
 * Takes each plot through its planting cycle and saves every step. A request looks up its plot
 * with `FindPlot` or `FindOpenPlot`, which give null in the wrong state, so a repeated or late
 * call ends there. Otherwise the state is changed and saved before the timer, the view and the
 * other managers hear of it. `InitData` has to come before the requests, and a plot's timer has to
 * be registered before it is watered, harvested, wiped or ripened. The view may be absent.
 */
#include "land/rules/land_item_mgr.h"

#include "economy/rules/item_mgr.h"
#include "economy/rules/player_mgr.h"
#include "flowers/rules/cultivate_config_mgr.h"
#include "framework/audio/audio_manager.h"
#include "framework/data/save_data_mgr.h"
#include "framework/platform/dot_data_mgr.h"
#include "land/rules/flower_seedling_mgr.h"
#include "land/rules/land_lv_up_config_mgr.h"
#include "land/rules/land_timer_item.h"
#include "tasks/rules/families/land_unlock_task_mgr.h"
#include "tasks/rules/task_mgr.h"

namespace posy {
namespace {

std::string PlotKey(int landId) {
    return SaveKey(SaveDataDefine::DS_LandItemData, landId);
}

const CultivateDate* FindCrop(int cultivateId) {
    return CultivateConfigMgr::Inst().GetCultivateDateByCultivateId(cultivateId);
}

/// Every change of a plot ends with its plant state, and is saved here.
void Save(LandStateData& state, LandPlant plantState) {
    // The fields are written in the order in which `ReadPlot` takes them: lock, level, plant
    // state, cultivate id, harvests.
    state.LandPlantState = plantState;
    SaveDataMgr::Inst().SetStringSaveData(
        PlotKey(state.LandId), JoinFields(static_cast<int>(state.LockType), state.LandLv, static_cast<int>(plantState),
                                          state.LandFlowerCultivateId, state.LandHarvestTimes));
}

void SaveEmpty(LandStateData& state) {
    state.LandFlowerCultivateId = 0;
    state.LandHarvestTimes = 0;
    Save(state, LandPlant::Empty);
}

void RefreshView(IDLandItem* view) {
    if (view)
        view->RefreshLandShow();
}

/// Only the plot after the highest open one can be bought, so a rejected entry must not lock a plot that was open.
LandStateData ReadPlot(const LandLvUpData& row, bool isBelowOpenPlot) {
    LandStateData state{.LandId = row.ID};
    bool wasOpen = isBelowOpenPlot;
    const auto parse = [&](SavedString& saved) {
        state.LockType = saved.Enum(LandLock::Locked);
        // Noted as soon as the lock is read, so that a later field that is rejected cannot hide
        // that the plot was open.
        wasOpen |= state.LockType == LandLock::Open;
        state.LandLv = saved.Int();
        state.LandPlantState = saved.Enum(LandPlant::Ripe);
        state.LandFlowerCultivateId = saved.Int();
        state.LandHarvestTimes = saved.Int();
        SavedString::Require(state.LandFlowerCultivateId == 0 || FindCrop(state.LandFlowerCultivateId),
                             "it names an unknown flower");
    };
    // The default is the row's lock state, then level 1, no plant, no flower and no harvests. A
    // plot known to be open whose entry fails comes back open and empty, and is saved so at once.
    if (!SaveDataMgr::Inst().Read(PlotKey(row.ID), JoinFields(row.DefaultLockState, "1_0_0_0"), parse) && wasOpen) {
        state.LockType = LandLock::Open;
        SaveEmpty(state);
    }
    return state;
}

/// After this, an open plot is either empty or holds a flower of the tables.
void SettleLoadedPlot(LandStateData& state) {
    // A plant without a flower id is dropped, because harvesting needs its crop. A plot saved
    // while being watered loads as ripe, and does not wait for `OnLandPlantWaterOverCall`.
    if (state.LandPlantState != LandPlant::Empty && state.LandFlowerCultivateId == 0)
        Save(state, LandPlant::Empty);
    else if (state.LandPlantState == LandPlant::Watered)
        Save(state, LandPlant::Ripe);
}

} // namespace

void LandItemMgr::InitData() {
    const auto& rows = LandLvUpConfigMgr::Inst().GetLandLvUpDataList();
    // Goes from the last row to the first, so that an open plot is known before those below it are
    // read. Once plot 5 is found open, the next to unlock is 6, and plot 4 is read as lying below
    // an open one.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        LandStateData& state = m_plots[row->ID].state;
        state = ReadPlot(*row, row->ID < m_nNextUnlockLandItemId);
        if (state.LockType == LandLock::Locked)
            continue;
        SettleLoadedPlot(state);
        ++m_nHaveUnlockLandNum;
        // On the way down, plot 4 would turn the 6 from plot 5 back into 5; the maximum prevents
        // that.
        m_nNextUnlockLandItemId = std::max(m_nNextUnlockLandItemId, row->ID + 1);
    }
}

void LandItemMgr::AddLandTimer(int landId, LandTimerItem& timer) {
    m_plots[landId].timer = timer;
}

// Returns a copy, so changing it does not reach the stored plot. The requests work through
// `FindPlot`, which points into the map.
LandItemMgr::Plot LandItemMgr::GetPlot(int landId) const {
    const auto found = m_plots.find(landId);
    return found == m_plots.end() ? Plot{} : found->second;
}

LandItemMgr::Plot* LandItemMgr::FindPlot(int landId, LandLock lock) {
    Plot& plot = m_plots[landId];
    // The lookup creates an entry for an unknown id, and its default lock is open. Only `InitData`
    // fills in `LandId`, so a 0 there tells such an entry from a real plot.
    const bool hasRow = plot.state.LandId != 0;
    return hasRow && plot.state.LockType == lock ? &plot : nullptr;
}

LandItemMgr::Plot* LandItemMgr::FindOpenPlot(int landId, LandPlant plantState) {
    Plot* plot = FindPlot(landId, LandLock::Open);
    return plot && plot->state.LandPlantState == plantState ? plot : nullptr;
}

bool LandItemMgr::PlantSeedling(int landId, int flowerId) {
    Plot* plot = FindOpenPlot(landId, LandPlant::Empty);
    if (!plot)
        return false;
    // This spends the seedling, so the plot has to be checked before it. Without a seedling the
    // plot stays as it was.
    const CultivateDate* crop = FindCrop(FlowerSeedlingMgr::Inst().OnFlowerSeedingBeSeededByFlowerId(flowerId));
    if (!crop)
        return false;
    plot->state.LandFlowerCultivateId = crop->Id;
    plot->state.LandHarvestTimes = 0;
    Save(plot->state, LandPlant::Seeded);
    if (plot->view) {
        AudioManager::Inst().PlayEffectSound(SoundType::action_plant);
        plot->view->OnLandBeSeededCall();
    }
    DotDataMgr::Inst().OnLandPlantCall();
    return true;
}

bool LandItemMgr::WaterWithEnergy(int landId) {
    Plot* plot = FindOpenPlot(landId, LandPlant::Seeded);
    // Both conditions are checked before the energy is taken, so a refused request costs nothing.
    if (!plot || PlayerMgr::Inst().GetPlayerEnergyCount() <= 0)
        return false;
    PlayerMgr::Inst().AddPlayerEnergyCount(-1, true);
    Save(plot->state, LandPlant::Watered);
    plot->timer->OnLandPlantBeWaterCall();
    if (plot->view)
        plot->view->OnLandPlantBeWaterCall();
    TaskMgr::Inst().OnPlantFlowerChangeTaskNeed(plot->state.LandFlowerCultivateId);
    return true;
}

void LandItemMgr::OnLandPlantWaterOverCall(int landId) {
    if (Plot* plot = FindOpenPlot(landId, LandPlant::Watered))
        Ripen(*plot);
}

void LandItemMgr::OnLandTimerEndCall(int landId) {
    // The first ripening comes from watered, through `OnLandPlantWaterOverCall`; the later ones
    // come from regrowing, through here.
    if (Plot* plot = FindOpenPlot(landId, LandPlant::Regrowing))
        Ripen(*plot);
}

void LandItemMgr::OnSpeedUpCall(int landId) {
    if (Plot* plot = FindOpenPlot(landId, LandPlant::Regrowing)) {
        Ripen(*plot);
        // Sent after `Ripen`, so a listener that looks up the plot finds it ripe.
        regrowthTimeChanged(landId, 0);
    }
}

void LandItemMgr::OnVideoSpeedUpCall() {
    // One speed-up is spent however many plots are regrowing. The loop can visit every id because
    // `OnSpeedUpCall` skips the plots that are not.
    PlayerMgr::Inst().AddLandVideoSpeedProp(-1);
    for (int landId = CommonMgr::FirstLandItemId; landId <= CommonMgr::FinalLandItemId; ++landId)
        OnSpeedUpCall(landId);
}

void LandItemMgr::Ripen(Plot& plot) const {
    Save(plot.state, LandPlant::Ripe);
    plot.timer->ClearRun();
    RefreshView(plot.view.Get());
    anyLandRipened();
}

void LandItemMgr::Clear(Plot& plot) {
    // The view is left to the caller, since a harvest is shown before the plot is redrawn.
    SaveEmpty(plot.state);
    plot.timer->ClearRun();
}

void LandItemMgr::OnLandPlantHarvestCall(int landId) {
    Plot* plot = FindOpenPlot(landId, LandPlant::Ripe);
    if (!plot)
        return;
    LandStateData& state = plot->state;
    // A ripe plot has a crop in the tables: `PlantSeedling` plants no other, and loading empties a
    // plot without one.
    const CultivateDate& crop = *FindCrop(state.LandFlowerCultivateId);
    state.LandHarvestTimes = CommonMgr::SaturatingAdd(state.LandHarvestTimes, 1);
    // With 3 harvests allowed, the first two leave counts of 1 and 2 and the plant regrows; the
    // third reaches 3 and empties the plot.
    if (state.LandHarvestTimes < crop.HarvestTimes) {
        Save(state, LandPlant::Regrowing);
        plot->timer->StartRun(crop.GrowthSecTime);
    } else {
        Clear(*plot);
    }
    // `crop` refers to the table and not to the plot, so it still holds after `Clear` has set the
    // plot's id to 0.
    PlayerMgr::Inst().AddPlyerExp(crop.DropExp1, true);
    ItemMgr::Inst().AddItemHaveCountByItemId(crop.FlowerId, crop.HarvestNum);
    if (plot->view)
        plot->view->ShowHarvest(crop.Id, crop.DropExp1);
    RefreshView(plot->view.Get());
}

void LandItemMgr::OnWipeOutCall(int landId) {
    // Works at any stage of the cycle, and gives nothing back for the plant.
    if (Plot* plot = FindPlot(landId, LandLock::Open)) {
        Clear(*plot);
        RefreshView(plot->view.Get());
    }
}

void LandItemMgr::OnLandUnlockLandCall(int landId) {
    Plot* plot = FindPlot(landId, LandLock::Locked);
    if (!plot)
        return;
    plot->state.LockType = LandLock::Open;
    SaveEmpty(plot->state);
    LandUnlockTaskMgr::Inst().OnTaskDoSubmit();
    UnlcokLandItemCall(landId);
}

void LandItemMgr::UnlcokLandItemCall(int landId) {
    // Only the plot whose turn it is moves the counters and tells the tasks: when 4 is next,
    // opening it makes 5 next.
    if (landId != m_nNextUnlockLandItemId)
        return;
    ++m_nHaveUnlockLandNum;
    ++m_nNextUnlockLandItemId;
    TaskMgr::Inst().OnLandUnlockChangeTaskNeed();
    LandUnlockTaskMgr::Inst().OnLandUnlockChangeTaskData();
    DotDataMgr::Inst().OnLandUnlockCall();
}

void LandItemMgr::ShowUnlockLandAnim(int landId) const {
    if (IDLandItem* view = GetLandItem(landId))
        view->OnLandUnlockCall();
    // The unlocking has already moved the next id on, so this redraws the plot that now follows.
    // After the last plot there is no view, and nothing happens.
    RefreshView(GetLandItem(m_nNextUnlockLandItemId));
}

} // namespace posy

/*
 * Runs the six greenhouse pens through Empty, Growing and Done, and saves a pen after each change
 * of its state. InitData restores the pens from the save, planting fixes what the batch will pay
 * and starts the pen's timer, the timer's end marks the batch done, and the harvest empties the
 * pen and pays out. Each pen holds its state together with a timer and a widget that others
 * register; the widget may be null, but the timer must be registered before planting.
 */
#include "flowers/rules/flower_cultivate_mgr.h"

#include "economy/rules/player_mgr.h"
#include "flowers/rules/cultivate_config_mgr.h"
#include "flowers/rules/cultivate_pen_timer.h"
#include "flowers/rules/flowerpot_config_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "framework/platform/dot_data_mgr.h"
#include "land/rules/flower_seedling_mgr.h"
#include "tasks/rules/features/system_type.h"
#include "tasks/rules/task_mgr.h"

#include <algorithm>
#include <utility>

namespace posy {
namespace {

constexpr int kSecondsPerDiamond = 6;

// One save entry per pen, shared by InitData and SavePen.
std::string PenKey(int penIndex) {
    return SaveKey(SaveDataDefine::DS_CultivatePenState, penIndex);
}

const CultivateDate* FindBatchRow(int flowerId, int starLv) {
    return CultivateConfigMgr::Inst().GetCultivateDateByFlowerIdAndCultivateLv(flowerId, starLv);
}

// Reads the six fields in the order SavePen writes them. Designated initializers run in
// declaration order, so moving a field of the struct would change which saved value it receives.
CultivatePenStateStruct ParsePen(SavedString& saved) {
    const CultivatePenStateStruct pen{
        .PenLockState = saved.Enum(PenLock::Unlocked),
        .PenPlantState = saved.Enum(PenPlant::Done),
        .PlantSeedId = saved.Int(0, kMaxCount / 10 - 1), // So that it makes a cultivate id.
        .PlantSeedStarLv = saved.Int(1, kMaxFlowerStarLv),
        .HarvestSeedlingNum = saved.Int(),
        .DropExp = saved.Int(),
    };
    // An empty pen passes whatever its flower id, because its default id 0 need not have a batch
    // row.
    SavedString::Require(pen.PenPlantState == PenPlant::Empty || FindBatchRow(pen.PlantSeedId, pen.PlantSeedStarLv),
                         "it names an unknown flower");
    return pen;
}

} // namespace

void FlowerCultivateMgr::InitData() {
    for (int penIndex = 1; penIndex <= kPenCount; ++penIndex) {
        const FlowerpotData* row = FlowerpotConfigMgr::Inst().GetFlowerpotDataById(PenId(penIndex));
        // The default supplies the lock state from the config, or locked if the row is missing,
        // then five fields: Empty, flower 0, star 1, and nothing to harvest.
        SaveDataMgr::Inst().Read(PenKey(penIndex), JoinFields(row ? row->IsUnlocked : 0, "0_0_1_0_0"),
                                 [&](SavedString& saved) { GetPen(penIndex).state = ParsePen(saved); });
    }
}

void FlowerCultivateMgr::SavePen(int penIndex) const {
    const CultivatePenStateStruct pen = GetCultivatePenStateByPenIndex(penIndex);
    SaveDataMgr::Inst().SetStringSaveData(
        PenKey(penIndex), JoinFields(static_cast<int>(pen.PenLockState), static_cast<int>(pen.PenPlantState),
                                     pen.PlantSeedId, pen.PlantSeedStarLv, pen.HarvestSeedlingNum, pen.DropExp));
}

int FlowerCultivateMgr::GetPenSecondsLeft(int penIndex) const {
    // The timer is only read for a growing pen, so an idle pen may have none.
    const bool isGrowing = GetCultivatePenStateByPenIndex(penIndex).PenPlantState == PenPlant::Growing;
    return isGrowing ? GetTimer(penIndex)->GetTimerCurTimeIntCount() : 0;
}

int FlowerCultivateMgr::GetPenSpeedUpPrice(int penIndex) const {
    const int seconds = GetPenSecondsLeft(penIndex);
    // Rounds up to whole diamonds: 1 to 6 seconds cost 1, and 7 seconds cost (7 - 1) / 6 + 1 = 2.
    return seconds > 0 ? (seconds - 1) / kSecondsPerDiamond + 1 : 0;
}

std::vector<int> FlowerCultivateMgr::GetDoneFlowerIds() const {
    std::vector<int> flowerIds;
    for (const Pen& pen : m_pens) {
        const bool isDone = pen.state.PenLockState == PenLock::Unlocked && pen.state.PenPlantState == PenPlant::Done;
        // Pens done with flowers 7, 5 and 7 yield {7, 5}.
        if (isDone && std::ranges::count(flowerIds, pen.state.PlantSeedId) == 0)
            flowerIds.push_back(pen.state.PlantSeedId);
    }
    return flowerIds;
}

void FlowerCultivateMgr::AddCultivatePenTimer(int timerId, CultivatePenTimer& timer) {
    GetPen(PenIndexOf(timerId)).timer = timer;
}

void FlowerCultivateMgr::OnPenItemPlantCall(int penIndex, int plantSeedId, int plantStarLv) {
    Pen& pen = GetPen(penIndex);
    const CultivateDate* row = FindBatchRow(plantSeedId, plantStarLv);
    if (!row || pen.state.PenLockState != PenLock::Unlocked || pen.state.PenPlantState != PenPlant::Empty)
        return;
    // The state becomes Growing before the timer starts, since OnCultivatePenTimerEndCall ignores
    // an end that reaches a pen in another state.
    pen.state = {PenLock::Unlocked, PenPlant::Growing,    plantSeedId,
                 plantStarLv,       row->CultivateMaxNum, row->GetBatchExp()};
    SavePen(penIndex);
    pen.timer->StartRun(row->GetBatchSecTime());
    if (pen.item)
        pen.item->OnPlantCall();
}

void FlowerCultivateMgr::OnPenHarvestCall(int penIndex) {
    Pen& pen = GetPen(penIndex);
    if (pen.state.PenPlantState != PenPlant::Done)
        return;
    // Takes the batch out and resets the pen to its defaults, keeping only the lock state. The pen
    // is emptied and saved before anything is paid, so a second harvest call finds it Empty and
    // pays nothing.
    const auto batch = std::exchange(pen.state, {.PenLockState = pen.state.PenLockState});
    SavePen(penIndex);
    FlowerSeedlingMgr::Inst().AddFlowerSeedingNumByFlowerIdAndFlowerStarLv(batch.PlantSeedId, batch.PlantSeedStarLv,
                                                                           batch.HarvestSeedlingNum);
    PlayerMgr::Inst().AddPlyerExp(batch.DropExp, true);
    TaskMgr::Inst().OnCultivateFlowerChangeTaskNeed(batch.PlantSeedId);
    if (pen.item)
        pen.item->OnHarvestCall();
    // Raised once the pen is empty, so that listeners calling GetDoneFlowerIds no longer count
    // this batch.
    donePensChanged();
}

bool FlowerCultivateMgr::IsPenAffordable(int penIndex) {
    const FlowerpotData* row = FlowerpotConfigMgr::Inst().GetFlowerpotDataById(PenId(penIndex));
    const PlayerMgr& player = PlayerMgr::Inst();
    if (!row || player.PlayerLv() < row->UnlockLv)
        return false;
    switch (row->NeedItemTypeId) {
    case PenPriceType::Gold: return player.GetPlayerGoldCount() >= row->NeedItemNum;
    case PenPriceType::Diamond: return player.GetPlayerDiamondCount() >= row->NeedItemNum;
    default: return true;
    }
}

bool FlowerCultivateMgr::TryBuyPen(int penIndex) {
    // An unlocked pen is refused before any payment, because OnPenItemUnlockCall would return
    // without doing anything.
    if (GetPen(penIndex).state.PenLockState == PenLock::Unlocked || !IsPenAffordable(penIndex))
        return false;
    // Not null here: IsPenAffordable has already refused a pen without a row.
    const FlowerpotData& row = *FlowerpotConfigMgr::Inst().GetFlowerpotDataById(PenId(penIndex));
    if (row.NeedItemTypeId == PenPriceType::Gold)
        PlayerMgr::Inst().AddPlayerGoldCount(-row.NeedItemNum, SystemTypeEnum::Cultivate, true);
    else if (row.NeedItemTypeId == PenPriceType::Diamond)
        PlayerMgr::Inst().AddPlayerDiamondCount(-row.NeedItemNum, true);
    else
        return false;
    OnPenItemUnlockCall(penIndex);
    return true;
}

void FlowerCultivateMgr::OnPenItemUnlockCall(int penIndex) {
    Pen& pen = GetPen(penIndex);
    if (pen.state.PenLockState == PenLock::Unlocked)
        return;
    pen.state.PenLockState = PenLock::Unlocked;
    SavePen(penIndex);
    if (pen.item)
        pen.item->OnPenUnlockCall();
    DotDataMgr::Inst().OnCultivatePenUnlockCall(penIndex);
}

// Ends the run through the timer instead of setting Done here. The diamonds quoted by
// GetPenSpeedUpPrice are not taken in this method.
void FlowerCultivateMgr::OnPenPlantSpeedUpCall(int penIndex) {
    if (const Pen& pen = GetPen(penIndex); pen.state.PenPlantState == PenPlant::Growing)
        pen.timer->OnTimeEndCall();
}

void FlowerCultivateMgr::OnCultivatePenTimerUpdateCall(int timerId, int lastTime) {
    if (const Pen& pen = GetPen(PenIndexOf(timerId)); pen.item)
        pen.item->OnTimeUpdateCall(lastTime);
}

void FlowerCultivateMgr::OnCultivatePenTimerEndCall(int timerId) {
    Pen& pen = GetPen(PenIndexOf(timerId));
    // Without this check, an end reported for an empty pen would mark it Done and offer flower 0
    // for harvest.
    if (pen.state.PenPlantState != PenPlant::Growing)
        return;
    pen.state.PenPlantState = PenPlant::Done;
    SavePen(PenIndexOf(timerId));
    if (pen.item)
        pen.item->OnTimeEndCall();
    donePensChanged();
}

} // namespace posy

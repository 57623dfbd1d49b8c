/*
 * Connects one plot's countdown to the plot rules: a saved run resumes only while the plot is
 * regrowing, and ticks and the end go to LandItemMgr under the timer's id.
 */
#include "land/rules/land_timer_item.h"

#include "land/rules/land_item_mgr.h"
#include "runtime/anim/tween.h"

namespace posy {
namespace {

constexpr float kFirstGrowthSeconds = 3;

} // namespace

void LandTimerItem::InitData(std::string itemName, int landId) {
    SavedCountdown::InitData(std::move(itemName), landId);
    if (LandItemMgr::Inst().GetLandStateByLandId(landId).IsRegrowing())
        ResumeRun();
    else
        DropStaleRun();
}

void LandTimerItem::OnTimeEndCall() {
    LandItemMgr::Inst().OnLandTimerEndCall(GetTimerId());
}

void LandTimerItem::OnLandPlantBeWaterCall() {
    // Drops a delay still pending, so that watering again restarts the wait.
    KillTweens(*this);
    Delay(*this, kFirstGrowthSeconds, [this] { LandItemMgr::Inst().OnLandPlantWaterOverCall(GetTimerId()); });
}

void LandTimerItem::OnTick() {
    LandItemMgr::Inst().regrowthTimeChanged(GetTimerId(), GetTimerCurTimeIntCount());
}

} // namespace posy

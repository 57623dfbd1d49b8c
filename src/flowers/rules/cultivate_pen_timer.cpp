/*
 * Resumes a pen's saved countdown only if the manager says the pen is growing, and passes ticks
 * and the end to that manager.
 */
#include "flowers/rules/cultivate_pen_timer.h"

#include "flowers/rules/flower_cultivate_mgr.h"

namespace posy {

void CultivatePenTimer::InitData(std::string itemName, int itemId) {
    SavedCountdown::InitData(std::move(itemName), itemId);
    const auto pen = FlowerCultivateMgr::Inst().GetCultivatePenStateByPenIndex(PenIndexOf(itemId));
    if (pen.PenPlantState == PenPlant::Growing)
        ResumeRun();
    else
        DropStaleRun();
}

void CultivatePenTimer::OnTimeEndCall() {
    // Cleared first, so a run begun during the manager's call is not wiped.
    ClearRun();
    FlowerCultivateMgr::Inst().OnCultivatePenTimerEndCall(GetTimerId());
}

void CultivatePenTimer::OnTick() {
    FlowerCultivateMgr::Inst().OnCultivatePenTimerUpdateCall(GetTimerId(), GetTimerCurTimeIntCount());
}

} // namespace posy

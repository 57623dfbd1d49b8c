/*
 * Implements two conditions whose state is read from the game instead of being counted from
 * events. A task row sets the target, then RereadState measures at once, so a plot already played
 * or land already unlocked counts from the start. Later events measure again and report whether
 * the task has to be saved.
 */
#include "tasks/rules/conditions/state_conditions.h"

#include "land/rules/land_item_mgr.h"
#include "tasks/rules/story/plot_mgr.h"
#include "tasks/rules/task_config.h"

namespace posy {

void TNCPlot::InitDataByTaskId(const TaskItemData& row) {
    m_bIsEnable = row.TaskDoType == TaskDoTypeEnum::Plot;
    m_nDoPlotId = row.SubmitPlotId;
    RereadState();
}

// Reports a change for each playing of the right plot while enabled, because Restart measures and
// then returns true whatever it found.
bool TNCPlot::OnDoPlotCall(int plotId) {
    return plotId == m_nDoPlotId && RefreshDataOnTake();
}

void TNCPlot::ReadFields(SavedString& saved) {
    m_nDoPlotId = saved.Int();
    m_nDoPlotState = saved.Int(0, 1);
}

void TNCPlot::Measure() {
    m_nDoPlotState = PlotMgr::Inst().GetPlotDoneState(m_nDoPlotId);
}

void TNCUnlockLand::InitDataByTaskId(const TaskItemData& row) {
    m_bIsEnable = row.UnlockLandNum > 0;
    m_progress.need = row.UnlockLandNum;
    RereadState();
}

// SetHave compares totals, so an event that leaves the total the same asks for no save.
bool TNCUnlockLand::OnDoLandUnlockCall() {
    return m_bIsEnable && m_progress.SetHave(LandItemMgr::Inst().GetUnlockLandNum());
}

void TNCUnlockLand::ReadFields(SavedString& saved) {
    m_progress.need = saved.Int();
    m_progress.have = saved.Int();
}

void TNCUnlockLand::Measure() {
    m_progress.have = LandItemMgr::Inst().GetUnlockLandNum();
}

} // namespace posy

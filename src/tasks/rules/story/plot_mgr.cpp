/*
 * Keeps a queue of stories to tell and a set of those already told, and writes changes to the save
 * as they happen. `PlayPlot` adds to the back and requests a form; `EndCurPlot` marks the front
 * story done and removes it. The story table has to be loaded before `InitData`, which checks the
 * saved id against it.
 */
#include "tasks/rules/story/plot_mgr.h"

#include "framework/data/common_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "framework/platform/dot_data_mgr.h"
#include "framework/ui/form_mgr.h"
#include "tasks/rules/guide/sprog_guide_mgr.h"
#include "tasks/rules/story/plot_config.h"
#include "tasks/rules/task_mgr.h"

namespace posy {
namespace {

bool IsPlot(int plotId) {
    return PlotConfigMgr::Inst().GetPlotDataInListById(plotId) != nullptr;
}

void RequestShowing() {
    FormMgr::Inst().ShowSecondForm(FormNames::FormName_PlotForm);
}

} // namespace

void PlotMgr::InitData() {
    SaveDataMgr& save = SaveDataMgr::Inst();
    for (const PlotData& plot : PlotConfigMgr::Inst().GetPlotDataList()) {
        if (save.GetIntSaveData(SaveKey(SaveDataDefine::DS_PlotDataDoneState, plot.ID), 0, 0, 1) == 1)
            m_pDonePlotIds.insert(plot.ID);
    }

    // The default stands in for an entry that was never written. A stored 0 means that nothing
    // waits, and is not rejected.
    const int waiting = save.GetIntSaveData(SaveDataDefine::DS_CurPlotId, CommonMgr::DefaultCurPlotId);
    if (IsPlot(waiting)) {
        m_pWaitingPlotIds.push_back(waiting);
    } else if (waiting != 0) {
        // Cleared as well, or the next start would tell the opening story again.
        save.Reject(SaveDataDefine::DS_CurPlotId, "there is no such story");
        SaveCurPlotId();
    }
}

void PlotMgr::SetPlotHaveDone(int plotId) {
    // The state is set and saved before anyone is told, so a listener that asks `GetPlotDoneState`
    // gets 1.
    m_pDonePlotIds.insert(plotId);
    SaveDataMgr::Inst().SetIntSaveData(SaveKey(SaveDataDefine::DS_PlotDataDoneState, plotId), 1);
    TaskMgr::Inst().OnPlotDoneChangeTaskTake();
    TaskMgr::Inst().OnPlotDoneChangeTaskNeed(plotId);
    SprogGuideMgr::Inst().OnPlotOverCall(plotId);
    DotDataMgr::Inst().OnPlotOverCall(plotId);
}

void PlotMgr::PlayPlot(int plotId) {
    if (!IsPlot(plotId))
        return;
    m_pWaitingPlotIds.push_back(plotId);
    SaveCurPlotId();
    RequestShowing();
}

void PlotMgr::ShowWaitingPlots() const {
    for (auto left = m_pWaitingPlotIds.size(); left > 0; --left)
        RequestShowing();
}

void PlotMgr::EndCurPlot() {
    if (m_pWaitingPlotIds.empty())
        return;
    // The story stays at the front while the listeners run. A story that one of them queues lands
    // behind it, so the pop still removes the one that ended.
    SetPlotHaveDone(CurPlotId());
    m_pWaitingPlotIds.pop_front();
    SaveCurPlotId();
}

void PlotMgr::SaveCurPlotId() const {
    SaveDataMgr::Inst().SetIntSaveData(SaveDataDefine::DS_CurPlotId, CurPlotId());
}

} // namespace posy

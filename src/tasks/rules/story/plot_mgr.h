#pragma once

#include "runtime/core/context.h"

#include <deque>
#include <set>

namespace posy {

/// Which stories have been told, and which are waiting. Each waiting story has one showing of the story form in the
/// form queue, in the same order, so a showing plays `CurPlotId` and ends with `EndCurPlot`.
class PlotMgr : public Singleton<PlotMgr> {
public:
    void InitData();

    /// 1 once the story was played to its end or skipped, else 0.
    int GetPlotDoneState(int plotId) const { return m_pDonePlotIds.contains(plotId) ? 1 : 0; }
    /// Marks it done, and tells the tasks, the guide and the analytics.
    void SetPlotHaveDone(int plotId);

    /// Puts a story behind those that wait, and requests its showing. An id that is no story, such as 0, is ignored.
    void PlayPlot(int plotId);
    /// For a scene that starts with an empty form queue: requests a showing for each waiting story.
    void ShowWaitingPlots() const;
    /// The oldest story not yet ended, or 0. Only this one is saved.
    int CurPlotId() const { return m_pWaitingPlotIds.empty() ? 0 : m_pWaitingPlotIds.front(); }
    /// Marks the current story done, and makes the next one current.
    void EndCurPlot();

private:
    void SaveCurPlotId() const;

    std::set<int> m_pDonePlotIds;
    std::deque<int> m_pWaitingPlotIds;
};

} // namespace posy

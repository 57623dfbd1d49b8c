/*
 * Declares the conditions for a played plot and for land owned, both built on the TaskCondition
 * hooks. Measure overwrites the stored state with what the game reports, IsMet judges that stored
 * state, and the two field methods carry it through the save.
 */
#pragma once

#include "tasks/rules/conditions/task_condition.h"

namespace posy {

/// Have played a story plot.
class TNCPlot : public TaskCondition {
public:
    void InitDataByTaskId(const TaskItemData& row) override;
    bool OnDoPlotCall(int plotId);

    int GetPlotId() const { return m_nDoPlotId; }

private:
    void ReadFields(SavedString& saved) override;
    // ReadFields takes the fields back in this order, so the two have to change together.
    std::string WriteFields() const override { return Join(m_nDoPlotId, m_nDoPlotState); }
    bool IsMet() const override { return m_nDoPlotState > 0; }
    void Measure() override;

    int m_nDoPlotId = 0;
    int m_nDoPlotState = 0;
};

/// Own so many plots of land, whenever they were unlocked.
class TNCUnlockLand : public TaskCondition {
public:
    void InitDataByTaskId(const TaskItemData& row) override;
    bool OnDoLandUnlockCall();

    const TaskProgress& GetProgress() const { return m_progress; }

private:
    void ReadFields(SavedString& saved) override;
    std::string WriteFields() const override { return Join(m_progress.need, m_progress.have); }
    // With 3 unlocked of 5 needed this is false, and it turns true at 5.
    bool IsMet() const override { return m_progress.IsMet(); }
    void Measure() override;

    TaskProgress m_progress;
};

} // namespace posy

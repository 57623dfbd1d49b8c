#pragma once

#include "runtime/core/context.h"
#include "tasks/rules/task_type.h"

namespace posy {

class TaskGuideForm;

/// The rows of "Config/TaskGuide".
enum class GuidePlace {
    None = 0,
    Shop = 1001,
    EmptyPlot,
    VaseGoodMake,
    PetExplore,
    Greenhouse,
    NextPlot,
    GeneLab,
    FlowerOrder,
    MarketOrder,
    BranchTask,
    TaskCenter,
    RoadCustomer,
    EnergyShop,
    GoldShop,
    CultivateManual,
};

/// Points the player to where something is done. Each call answers whether it found a place to point at.
class TaskGuideMgr : public Singleton<TaskGuideMgr> {
public:
    /// Points nowhere for a task whose needs are met.
    bool ShowTaskGuideByTaskItemClass(const TaskItemClass& task) const;
    /// With no empty plot or no waiting customer to point at, a toast says so.
    bool ShowGuideTo(GuidePlace place) const;
    bool ShowGuideToPlant() const { return ShowGuideTo(GuidePlace::EmptyPlot); }
    bool ShowGuideToCultivate() const { return ShowGuideTo(GuidePlace::Greenhouse); }

    void SetTaskGuideForm(TaskGuideForm& form);

private:
    Ref<TaskGuideForm> m_pTaskGuideForm;
};

} // namespace posy

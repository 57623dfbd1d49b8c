#pragma once

#include "tasks/rules/conditions/task_condition.h"
#include "tasks/rules/task_type.h"

namespace posy {

enum class SystemTypeEnum;

/// Counts the events that pass its filter, from when the task is taken. Saved as the filter, the need and the count.
class CountingCondition : public TaskCondition {
public:
    const TaskProgress& GetProgress() const { return m_progress; }

protected:
    explicit CountingCondition(std::size_t filterSize) : m_filter(filterSize) {}

    /// Enables the condition if `need` is above 0.
    void Ask(int need, std::vector<int> filter);
    bool Count(bool matches, int step = 1) { return m_bIsEnable && matches && m_progress.Advance(step); }
    int Filter(std::size_t index) const { return m_filter[index]; }

    void ReadFields(SavedString& saved) override;

private:
    std::string WriteFields() const override;
    bool IsMet() const override { return m_progress.IsMet(); }
    bool Restart() override { return m_progress.SetHave(0); }

    std::vector<int> m_filter;
    TaskProgress m_progress;
};

/// Counts work on one flower, drawn from the row's targets, or on any flower.
class FlowerWorkCondition : public CountingCondition {
public:
    void InitDataByTaskId(const TaskItemData& row) override;

    bool IsForOneFlower() const { return Filter(0) == kOneFlower; }
    /// 0 for any flower.
    int GetFlowerId() const { return Filter(1); }
    /// The name of the flower's icon, or of the work's; "" when disabled.
    std::string GetTaskIcon() const;

protected:
    FlowerWorkCondition(TaskDoTypeEnum work, const char* icon) : CountingCondition(2), m_eWork(work), m_sIcon(icon) {}
    bool CountFlower(int flowerId) { return Count(!IsForOneFlower() || flowerId == GetFlowerId()); }

private:
    static constexpr int kOneFlower = 1, kAnyFlower = 2;

    void ReadFields(SavedString& saved) override;

    TaskDoTypeEnum m_eWork;
    const char* m_sIcon;
};

/// Water seeded plots.
class TNCPlant : public FlowerWorkCondition {
public:
    TNCPlant() : FlowerWorkCondition(TaskDoTypeEnum::Plant, "TaskIcon_plant") {}
    bool OnDoPlantFlowerCall(int flowerId) { return CountFlower(flowerId); }
};

/// Collect seedlings from greenhouse pens.
class TNCCultivate : public FlowerWorkCondition {
public:
    TNCCultivate() : FlowerWorkCondition(TaskDoTypeEnum::Cultivate, "TaskIcon_cultivete") {}
    bool OnDoCultivateFlowerCall(int flowerId) { return CountFlower(flowerId); }
};

/// Finish pet explorations.
class TNCExplore : public CountingCondition {
public:
    TNCExplore() : CountingCondition(1) {}
    void InitDataByTaskId(const TaskItemData& row) override;
    bool OnDoPetExploreCall(int exploreType) { return Count(GetExploreType() == 0 || GetExploreType() == exploreType); }

    /// 0 for any map.
    int GetExploreType() const { return Filter(0); }
    /// "" when disabled.
    std::string GetExploreTaskIcon() const { return m_bIsEnable ? "TaskIcon_explore" : ""; }
};

/// Submit tasks of one family.
class TNCTaskComp : public CountingCondition {
public:
    TNCTaskComp() : CountingCondition(1) {}
    void InitDataByTaskId(const TaskItemData& row) override;
    bool OnDoTaskCompCall(TaskTypeEnum taskType) { return Count(taskType == GetNeedTaskType()); }

    TaskTypeEnum GetNeedTaskType() const { return static_cast<TaskTypeEnum>(Filter(0)); }
};

/// Earn gold.
class TNCProfits : public CountingCondition {
public:
    TNCProfits() : CountingCondition(2) {}
    void InitDataByTaskId(const TaskItemData& row) override;
    bool OnDoProfitsCall(int addGoldNum, SystemTypeEnum systemType);

    /// 0: any gold; 1: any but that of the task's own family; otherwise the `SystemTypeEnum` that must pay it.
    int GetProfitsType() const { return Filter(1); }
};

/// Watch rewarded videos.
class TNCVideo : public CountingCondition {
public:
    explicit TNCVideo(int taskSaveKey) : CountingCondition(2), m_nTaskSaveKey(taskSaveKey) {}
    void InitDataByTaskId(const TaskItemData& row) override;
    bool OnDoWatchVideoCall(int taskSaveKey);

    /// 0: any video; 1: only those asked for under this task's save key.
    int GetWatchVideoType() const { return Filter(1); }

private:
    int m_nTaskSaveKey;
};

/// Make one vase good, or any of a quality.
class TNCVaseGoodMake : public CountingCondition {
public:
    TNCVaseGoodMake() : CountingCondition(2) {}
    void InitDataByTaskId(const TaskItemData& row) override;
    bool OnDoVaseGoodMakeCall(int vaseGoodId, int vaseGoodMakeNum);

    bool IsForOneVaseGood() const { return Filter(0) == kOneGood; }
    int GetNeedVaseGoodMakeId() const { return IsForOneVaseGood() ? Filter(1) : 0; }
    /// 0 for any quality.
    int GetNeedVaseGoodMakeQulity() const { return IsForOneVaseGood() ? 0 : Filter(1); }

private:
    static constexpr int kOneGood = 1, kByQuality = 2;

    void ReadFields(SavedString& saved) override;
};

/// Serve road customers: one for each order, however many goods it holds.
class TNCVaseGoodOrder : public CountingCondition {
public:
    TNCVaseGoodOrder() : CountingCondition(1) {}
    void InitDataByTaskId(const TaskItemData& row) override;
    bool OnDoVaseGoodOrderCall(int vaseGoodId);

    /// 0 for any quality.
    int GetNeedVaseGoodOrderQulity() const { return Filter(0); }
};

} // namespace posy

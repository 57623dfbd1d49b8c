#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"
#include "tasks/rules/task_type.h"

#include <string>
#include <vector>

namespace posy {

/// One task of any family: when it may be taken, what it asks for and what it pays.
/// Lists that come from one column run in step.
struct TaskItemData {
    int ID = 0;
    std::string TaskNameCn, TaskNameEn, TaskDesCn, TaskDesEn;
    TaskTypeEnum TaskType = TaskTypeEnum::None;
    TaskDoTypeEnum TaskDoType = TaskDoTypeEnum::None;
    int TaskQuality = 0;
    std::string FrameImg;

    int TakeLvMin = 0, TakeLvMax = 100;
    std::vector<int> TakeTaskIdsArr; ///< All must have been submitted.
    int TakeType = 0;                ///< 2: submitting it looks for main tasks to offer.
    int TakePlotID = 0;              ///< Must have been played.
    int SubmitPlotId = 0, TakePlayPlotId = 0;

    std::vector<int> NeedItemIds, NeedItemNums;
    int NeedItemClassType = 0, NeedItemClassNum = 0; ///< So many items of one `ItemTypeEnum`, drawn for each task.
    int IsRecovery = 0;                              ///< 1: submitting takes the items.
    std::vector<int> PlantTargetIdsArr;              ///< One is drawn; none means any flower.
    int PlantNum = 0;
    int ArranMakeId = 0, ArranMakeNum = 0; ///< An id up to 100 is a quality.
    int ArranOrderQuality = 0, ArranOrderNum = 0;
    int ExploreType = 0, ExploreNum = 0;
    int UnlockLandNum = 0;
    std::vector<int> UnlockFlowerIdsArr;
    int UnlockQualityFlowerQuality = 0, UnlockQualityFlowerNum = 0;
    std::vector<int> FlowerLvUpIdsArr, FlowerLvUpLvsArr;
    int FlowerLvUpNum = 0;
    int LvUpFlowerTypesNum = 0, LvUpFlowerTypesLv = 0;
    int NeedCompTaskType = 0, NeedCompTaskNum = 0;
    int NeedProfitSystemType = 0, NeedProfitNum = 0;
    int WatchVideoType = 0, WatchVideoNum = 0;

    int RewardGems = 0, RewardCoins = 0, RewardExps = 0, RewardEnergys = 0;
    std::vector<int> RewardItemIds, RewardItemNums, RewardItemTypes;
    int CdSecTime = 0;       ///< How long an order's slot stays empty after it.
    int VideoRewardType = 0; ///< 1: every entry; 2: a flower order's chance of one.
    /// The rates are rising bounds out of 10000.
    std::vector<int> VideoRewardItemIds, VideoRewardItemNums, VideoRewardItemRates;
    std::vector<int> GroupRewardItemIds1, GroupRewardItemNums1, GroupRewardItemIds2, GroupRewardItemNums2;

    void Read(const Fields& row);
    const std::string& GetTaskName() const;
    const std::string& GetTaskDes() const;
};

class TaskConfigMgr : public Singleton<TaskConfigMgr> {
public:
    void SetTaskItemDataList(std::vector<TaskItemData> rows) { m_table.Assign(std::move(rows)); }
    const std::vector<TaskItemData>& GetTaskItemDataList() const { return m_table.Rows(); }
    std::vector<int> GetAllTaskItemIds() const { return m_table.Ids(); }
    const TaskItemData* GetTaskItemDataByTaskItemId(int id) const { return m_table.Find(id); }
    /// A family's rows in table order.
    std::vector<const TaskItemData*> GetTaskItemDatasByTaskType(TaskTypeEnum type) const {
        return m_table.Where([type](const TaskItemData& row) { return row.TaskType == type; });
    }
    /// The ids of those rows.
    std::vector<int> GetTypeTaskItemIdsByTaskType(TaskTypeEnum type) const;

private:
    ConfigTable<TaskItemData, &TaskItemData::ID> m_table;
};

} // namespace posy

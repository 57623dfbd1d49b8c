/*
 * Turns a row of the task table into a `TaskItemData`, in three steps: when the task may be taken,
 * what it needs and what it pays. Columns that pack several numbers into one string are split into
 * pairs or into parallel lists, where the same index in each list belongs to the same entry. The
 * rest picks texts by language and gathers ids by family.
 */
#include "tasks/rules/task_config.h"

#include "framework/data/language.h"

namespace posy {
namespace {

/// Reads "a,b". An empty column leaves both alone.
void ReadPair(const Fields& row, std::string_view column, int& first, int& second) {
    // Writing only a non-empty result lets the header's defaults survive: an empty "NeedLvStr"
    // leaves the levels at 0 to 100, while "5,20" sets 5 and 20.
    if (const std::vector<int> pair = ReadIntTuple(row, column, 2); !pair.empty()) {
        first = pair[0];
        second = pair[1];
    }
}

/// Reads "a,b;c,d" into one list for each place in the tuples.
template <class... Lists> void ReadLists(const Fields& row, std::string_view column, Lists&... lists) {
    // The number of lists passed sets the width of a tuple, so a column with another width needs
    // another number of arguments.
    for (const std::vector<int>& tuple : ReadIntTuples(row, column, sizeof...(lists))) {
        // The fold runs from left to right, so each list takes the next number. With two lists,
        // "7,2;9,1" gives 7 and 9 in the first, 2 and 1 in the second.
        auto number = tuple.begin();
        (lists.push_back(*number++), ...);
    }
}

void ReadTaking(const Fields& row, TaskItemData& task) {
    ReadPair(row, "NeedLvStr", task.TakeLvMin, task.TakeLvMax);
    task.TakeTaskIdsArr = ReadIntList(row, "NeedTaskIdStr");
    row("TakeType", task.TakeType)("TakePlotID", task.TakePlotID)("TakePlayPlotId", task.TakePlayPlotId);
}

// Reads the columns of every kind of need, whatever the task's type; a pair or list whose column
// is empty keeps its default.
void ReadNeeds(const Fields& row, TaskItemData& task) {
    row("SubmitPlotId", task.SubmitPlotId)("IsRecovery", task.IsRecovery)("PlantNum", task.PlantNum);
    row("UnlockLandNum", task.UnlockLandNum)("FlowerLvUpNum", task.FlowerLvUpNum);
    task.PlantTargetIdsArr = ReadIntList(row, "PlantTargetStr");
    task.UnlockFlowerIdsArr = ReadIntList(row, "UnlockFlowerIdsStr");
    ReadLists(row, "NeedItemStr", task.NeedItemIds, task.NeedItemNums);
    ReadLists(row, "FlowerLvUpStr", task.FlowerLvUpIdsArr, task.FlowerLvUpLvsArr);
    ReadPair(row, "NeedItemClassStr", task.NeedItemClassType, task.NeedItemClassNum);
    ReadPair(row, "ArranMakeNumStr", task.ArranMakeId, task.ArranMakeNum);
    ReadPair(row, "ArranOrderNumStr", task.ArranOrderQuality, task.ArranOrderNum);
    ReadPair(row, "ExploreNumStr", task.ExploreType, task.ExploreNum);
    ReadPair(row, "UnlockQualityFlowerNumStr", task.UnlockQualityFlowerQuality, task.UnlockQualityFlowerNum);
    // The count comes first here and the level second, unlike the other pairs, which begin with an
    // id, a type or a quality.
    ReadPair(row, "LvUpFlowerTypesStr", task.LvUpFlowerTypesNum, task.LvUpFlowerTypesLv);
    ReadPair(row, "NeedCompTypeTaskIdsStr", task.NeedCompTaskType, task.NeedCompTaskNum);
    ReadPair(row, "NeedProfitsStr", task.NeedProfitSystemType, task.NeedProfitNum);
    ReadPair(row, "WatchVideoStr", task.WatchVideoType, task.WatchVideoNum);
}

void ReadRewards(const Fields& row, TaskItemData& task) {
    row("RewardGems", task.RewardGems)("RewardCoins", task.RewardCoins)("RewardExps", task.RewardExps);
    row("RewardEnergys", task.RewardEnergys)("VideoRewardType", task.VideoRewardType);
    // The argument order has to follow the column: id, number, type here, but id, number, rate in
    // the next one.
    ReadLists(row, "RewardItemsStr", task.RewardItemIds, task.RewardItemNums, task.RewardItemTypes);
    ReadLists(row, "VideoRewardItemsStr", task.VideoRewardItemIds, task.VideoRewardItemNums, task.VideoRewardItemRates);
    ReadLists(row, "GroupReawrdItemsStr1", task.GroupRewardItemIds1, task.GroupRewardItemNums1);
    ReadLists(row, "GroupReawrdItemsStr2", task.GroupRewardItemIds2, task.GroupRewardItemNums2);
}

} // namespace

void TaskItemData::Read(const Fields& row) {
    row("ID", ID)("TaskNameCn", TaskNameCn)("TaskNameEn", TaskNameEn)("TaskDesCn", TaskDesCn)("TaskDesEn", TaskDesEn);
    row("TaskType", TaskType)("TaskDoType", TaskDoType)("TaskQuality", TaskQuality)("FrameImg", FrameImg);
    ReadTaking(row, *this);
    ReadNeeds(row, *this);
    ReadRewards(row, *this);
    // The column holds milliseconds. The division drops the remainder, so 90500 becomes 90 and
    // anything below 1000 becomes 0.
    CdSecTime = row.Get<int>("CD") / 1000;
}

const std::string& TaskItemData::GetTaskName() const {
    return ByLanguage(TaskNameCn, TaskNameEn);
}

const std::string& TaskItemData::GetTaskDes() const {
    return ByLanguage(TaskDesCn, TaskDesEn);
}

std::vector<int> TaskConfigMgr::GetTypeTaskItemIdsByTaskType(TaskTypeEnum type) const {
    std::vector<int> ids;
    for (const TaskItemData* row : GetTaskItemDatasByTaskType(type))
        ids.push_back(row->ID);
    return ids;
}

} // namespace posy

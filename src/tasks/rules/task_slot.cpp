#include "tasks/rules/task_slot.h"

#include "framework/data/common_mgr.h"
#include "framework/data/save_data_mgr.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/rules/task_mgr.h"

#include <algorithm>

namespace posy {
namespace {

int GetSaveKeyBase(TaskTypeEnum family) {
    switch (family) {
    case TaskTypeEnum::MainTask: return CommonMgr::MainTaskSaveID;
    case TaskTypeEnum::BranchTask: return CommonMgr::BranchTaskSaveId;
    case TaskTypeEnum::FlowerOrderTask: return CommonMgr::FlowerOrderTaskFirstSaveId;
    case TaskTypeEnum::MarketOrderTask: return CommonMgr::MarketOrderSaveId;
    case TaskTypeEnum::DailyTask: return CommonMgr::DailyTasSaveId;
    case TaskTypeEnum::DevelopTask: return CommonMgr::DevelopTasSaveId;
    case TaskTypeEnum::LandUnlockTask: return CommonMgr::UnlockLandTasSaveId;
    default: return 0;
    }
}

std::string GetEntryKey(const TaskSlot& slot) {
    return SaveKey(SaveDataDefine::DS_TaskItemSaveData, slot.GetSaveKey());
}

} // namespace

TaskSlot TaskSlot::Of(const TaskItemClass& task) {
    return {task.GetTaskItemData().TaskType, task.GetTaskTakeIndex()};
}

int TaskSlot::GetSaveKey() const {
    return GetSaveKeyBase(family) + index;
}

TaskPtr TaskSlot::Create(const TaskItemData& row) const {
    TaskPtr task = TaskItemClass::CreateNewTaskClass(row, index, GetSaveKey());
    Save(task);
    return task;
}

void TaskSlot::Save(const TaskPtr& task) const {
    SaveDataMgr::Inst().SetStringSaveData(GetEntryKey(*this),
                                          task ? task->GetDataSaveStr() : CommonMgr::TaskNullSaveDataStr);
}

TaskSlot::Loaded TaskSlot::Load(const TaskItemData* onlyRow) const {
    Loaded loaded;
    SaveDataMgr::Inst().Read(GetEntryKey(*this), CommonMgr::TaskDefaultSaveDataStr, [&](SavedString& saved) {
        loaded.wasEmptied = saved.Whole() == CommonMgr::TaskNullSaveDataStr;
        if (loaded.wasEmptied || saved.Whole() == CommonMgr::TaskDefaultSaveDataStr)
            return;
        TaskPtr task = TaskItemClass::InitWithSaveStr(saved.Whole());
        SavedString::Require(Of(*task) == *this && task->GetTaskItemSaveKey() == GetSaveKey() &&
                                 (!onlyRow || task->GetTaskId() == onlyRow->ID),
                             "its task belongs to another slot");
        loaded.task = std::move(task);
    });
    return loaded;
}

void TaskSlot::Register(TaskPtr task) const {
    TaskMgr::Inst().SetTaskItemClass(GetSaveKey(), std::move(task));
}

std::vector<SlottedRow> GetSlottedRows(TaskTypeEnum family) {
    std::vector<SlottedRow> entries;
    int index = 0;
    for (const TaskItemData* row : TaskConfigMgr::Inst().GetTaskItemDatasByTaskType(family))
        entries.push_back({{family, ++index}, row});
    return entries;
}

TaskPtr FindTaskByIndex(const std::vector<TaskPtr>& tasks, int taskIndex) {
    const auto found = std::ranges::find(tasks, taskIndex, &TaskItemClass::GetTaskTakeIndex);
    return found == tasks.end() ? nullptr : *found;
}

} // namespace posy

/*
 * Builds, saves, restores and pays out one live task. A new task has its parts set up from the
 * table row, while a restored one reads the same parts back from text. Two fixed lists,
 * `Conditions` and `Rewards`, let saving and loading walk the parts in the same order. While the
 * task runs, the conditions are asked whether they are met, restarted or brought up to date;
 * submitting then deals with the needed items before the rewards.
 */
#include "tasks/rules/task_item_class.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/rules/reward_item_struct.h"
#include "framework/data/common_mgr.h"
#include "tasks/rules/story/npc_config.h"
#include "tasks/rules/story/npc_mgr.h"

#include <algorithm>
#include <array>

namespace posy {
namespace {

/// A pointer to `Part` that is as const as `Task`.
template <class Part, class Task> using PartOf = std::conditional_t<std::is_const_v<Task>, const Part*, Part*>;

// The order of these two lists is that of the save string.

template <class Task> std::array<PartOf<TaskCondition, Task>, 13> Conditions(Task& task) {
    // Parts are saved by position and without a name: the fourth field is read into `pTNCItem`.
    // Moving, adding or removing an entry therefore changes how existing saves are read.
    return {&task.pTNCCultivate,    &task.pTNCExplore,    &task.pTNCFlowerLvUp,   &task.pTNCItem,
            &task.pTNCPlant,        &task.pTNCPlot,       &task.pTNCProfits,      &task.pTNCTaskComp,
            &task.pTNCUnlockFlower, &task.pTNCUnlockLand, &task.pTNCVaseGoodMake, &task.pTNCVaseGoodOrder,
            &task.pTNCVideo};
}

template <class Task> std::array<PartOf<TaskPart, Task>, 5> Rewards(Task& task) {
    // The common base is enough for saving and loading. Setting up needs the concrete types,
    // because their arguments differ.
    return {&task.pTaskBaseReward, &task.pTaskItemReward, &task.pTaskVideoReward, &task.pTaskGroupReward1,
            &task.pTaskGroupReward2};
}

void ReadParts(const auto& parts, SavedString saved) {
    // The count is checked before any part is read, so text with a missing or extra field is
    // rejected as a whole and later parts cannot shift by one.
    SavedString::Require(saved.FieldCount() == parts.size(), "it has the wrong number of parts");
    for (TaskPart* part : parts)
        part->InitData(saved.Text());
}

// A part's own text must hold neither "_" nor ";", since these separate the parts and the sections
// when the text is read back.
std::string WriteParts(const auto& parts) {
    std::vector<std::string> texts;
    for (const TaskPart* part : parts)
        texts.push_back(part->GetSaveString());
    return fmt::format("{}", fmt::join(texts, "_"));
}

// An id without an item row is still listed, with the type `None`.
RewardItemStruct DescribeReward(int itemId, int count, int rewardType = TaskItemReward::kItem) {
    const ItemData* item = ItemConfigMgr::Inst().GetItemDataById(itemId);
    return {item ? item->Type : ItemTypeEnum::None, itemId, count, rewardType};
}

} // namespace

// The task keeps a reference to the row and not a copy, so the row has to outlive it.
TaskItemClass::TaskItemClass(const TaskItemData& row, int taskIndex, int taskSaveKey)
    : pTNCVideo(taskSaveKey), m_pTaskItemData(row), m_nTaskTakeIndex(taskIndex), m_nTaskSaveKey(taskSaveKey) {}

TaskPtr TaskItemClass::CreateNewTaskClass(const TaskItemData& row, int taskIndex, int taskSaveKey) {
    auto task = std::make_shared<TaskItemClass>(row, taskIndex, taskSaveKey);
    // Other families keep the 0 from the header, which loading accepts as nobody.
    if (row.TaskType == TaskTypeEnum::FlowerOrderTask)
        task->pTaskNpcId = NpcMgr::Inst().GetFlowerOrderRandomNpcId();
    for (TaskCondition* condition : Conditions(*task))
        condition->InitDataByTaskId(row);
    task->pTaskBaseReward.InitDataByTaskId(row);
    task->pTaskItemReward.InitDataByTaskId(row);
    // Unlike the other rewards, this one is also given the slot's index.
    task->pTaskVideoReward.InitDataByTaskId(row, taskIndex);
    task->pTaskGroupReward1.InitDataByGroup(row.GroupRewardItemIds1, row.GroupRewardItemNums1);
    task->pTaskGroupReward2.InitDataByGroup(row.GroupRewardItemIds2, row.GroupRewardItemNums2);
    return task;
}

// Reads the fields in the order in which `GetDataSaveStr` writes them; each read moves on to the
// next field, so the calls cannot be rearranged.
TaskPtr TaskItemClass::InitWithSaveStr(std::string_view saveStr) {
    SavedString sections(saveStr, ';');
    SavedString head = sections.Fields('_');
    const TaskItemData* row = TaskConfigMgr::Inst().GetTaskItemDataByTaskItemId(head.Int());
    SavedString::Require(row, "it names a task that does not exist");
    // Read in a statement of its own because the key stands before the index in the text. Two
    // reads among the arguments of one call would have no guaranteed order.
    const int saveKey = head.Int();
    auto task = std::make_shared<TaskItemClass>(*row, head.Int(), saveKey);
    task->pTaskNpcId = head.Int();
    SavedString::Require(task->pTaskNpcId == 0 || NpcConfigMgr::Inst().GetNpcDataInListById(task->pTaskNpcId),
                         "it names a character who does not exist");
    ReadParts(Conditions(*task), sections.Fields('_'));
    ReadParts(Rewards(*task), sections.Fields('_'));
    return task;
}

std::string TaskItemClass::GetDataSaveStr() const {
    return fmt::format("{};{};{}", JoinFields(GetTaskId(), m_nTaskSaveKey, m_nTaskTakeIndex, pTaskNpcId),
                       WriteParts(Conditions(*this)), WriteParts(Rewards(*this)));
}

bool TaskItemClass::IsTaskMeetNeedCondition() const {
    // Asks every condition and not just the one that `TaskDoType` names, so one that the row does
    // not use has to count as met.
    return std::ranges::all_of(Conditions(*this), &TaskCondition::IsMeetCondition);
}

std::optional<TaskProgress> TaskItemClass::GetProgress() const {
    switch (m_pTaskItemData.TaskDoType) {
    case TaskDoTypeEnum::Item:
        // Without this test, `front()` would be called on an empty list, which is undefined.
        if (pTNCItem.GetNeedItemIds().empty())
            return std::nullopt;
        return TaskProgress{pTNCItem.GetHaveItemNums().front(), pTNCItem.GetNeedItemNums().front()};
    case TaskDoTypeEnum::Plant: return pTNCPlant.GetProgress();
    case TaskDoTypeEnum::VaseGoodMake: return pTNCVaseGoodMake.GetProgress();
    case TaskDoTypeEnum::Explore: return pTNCExplore.GetProgress();
    case TaskDoTypeEnum::Cultivate: return pTNCCultivate.GetProgress();
    case TaskDoTypeEnum::UnlockLand: return pTNCUnlockLand.GetProgress();
    case TaskDoTypeEnum::TaskComp: return pTNCTaskComp.GetProgress();
    case TaskDoTypeEnum::Profits: return pTNCProfits.GetProgress();
    case TaskDoTypeEnum::Video: return pTNCVideo.GetProgress();
    case TaskDoTypeEnum::VaseGoodOrder: return pTNCVaseGoodOrder.GetProgress();
    default: return std::nullopt;
    }
}

bool TaskItemClass::RefreshDataOnTake() {
    for (TaskCondition* condition : Conditions(*this)) {
        if (condition->RefreshDataOnTake())
            return true;
    }
    return false;
}

void TaskItemClass::RereadState() {
    for (TaskCondition* condition : Conditions(*this))
        condition->RereadState();
}

void TaskItemClass::OnDoTaskSubmit() const {
    // The item condition is the only one with work to do here, and `IsRecovery` tells it whether
    // to take the items. This method keeps no record of having run, so the caller has to see that
    // it runs once for each task.
    pTNCItem.OnTaskDoSubmit(m_pTaskItemData.IsRecovery);
    pTaskBaseReward.OnTaskDoSubmit();
    pTaskItemReward.OnTaskDoSubmit();
    pTaskVideoReward.OnTaskDoSubmit();
    pTaskGroupReward1.OnTaskDoSubmit();
    pTaskGroupReward2.OnTaskDoSubmit();
}

std::vector<RewardItemStruct> TaskItemClass::GetTaskRewardItemStructList() const {
    std::vector<RewardItemStruct> list = {
        DescribeReward(CommonMgr::GoldItemId, pTaskBaseReward.GetRewardCoins()),
        DescribeReward(CommonMgr::DiamondItemId, pTaskBaseReward.GetRewardGems()),
        DescribeReward(CommonMgr::ExpItemId, pTaskBaseReward.GetRewardExp()),
        DescribeReward(CommonMgr::EnergyItemId, pTaskBaseReward.GetRewardEnergy()),
    };
    // Only the four base rewards are in the list yet, so only they are filtered. With 50 coins, 0
    // gems, 10 experience and 0 energy, two entries remain.
    std::erase_if(list, [](const RewardItemStruct& reward) { return reward.rewardItemCount <= 0; });

    const TaskItemReward& items = pTaskItemReward;
    // One index reads all three lists, which relies on their having the same length.
    for (std::size_t i = 0; i < items.GetRewardItemIds().size(); ++i)
        list.push_back(
            DescribeReward(items.GetRewardItemIds()[i], items.GetRewardItemNums()[i], items.GetRewardItemTypes()[i]));
    const TaskVideoReward& video = pTaskVideoReward;
    // These entries pass no type of their own and are listed as `kItem`.
    for (std::size_t i = 0; i < video.GetVideoRewardItemIds().size(); ++i)
        list.push_back(DescribeReward(video.GetVideoRewardItemIds()[i], video.GetVideoRewardItemNums()[i]));
    return list;
}

} // namespace posy

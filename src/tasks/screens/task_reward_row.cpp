/*
 * Fills a row's cells with a task's rewards in list order and hides the cells left over. The row
 * stores nothing about the task, so a further call simply shows another one. The popup takes its
 * figures from the task's reward parts instead of from the cells.
 */
#include "tasks/screens/task_reward_row.h"

#include "economy/rules/reward_item_struct.h"
#include "economy/screens/obj_sprites.h"
#include "framework/app/ui_mgr.h"
#include "framework/data/common_mgr.h"
#include "runtime/render/image.h"
#include "runtime/render/text.h"
#include "tasks/rules/task_item_class.h"

namespace posy {
namespace {

// A seedling's id is looked up as a flower's, anything else as an item's.
std::string RewardIcon(const RewardItemStruct& reward) {
    return reward.rewardItemSeedType == TaskItemReward::kSeedlings
               ? ObjSprites::GetSeedlingSpriteByFlowerId(reward.rewardItemId)
               : ObjSprites::GetIconSpriteByItemTypeAndItemId(reward.rewardItemId);
}

} // namespace

void TaskRewardRow::InitWithTaskItemClass(const TaskItemClass& task) const {
    const std::vector<RewardItemStruct> rewards = task.GetTaskRewardItemStructList();
    auto reward = rewards.begin();
    for (Object* cell : Obj().Children()) {
        // Three rewards in five cells show the first three and hide two. The iterator moves only
        // after a cell is filled, so it is not read past the end. Every child that gets a reward
        // must have both parts named below.
        cell->SetActive(reward != rewards.end());
        if (reward == rewards.end())
            continue;
        cell->Child<Image>("ImgItemIcon").SetSprite(RewardIcon(*reward));
        cell->Child<Text>("TextItemNum").Set(reward->rewardItemCount);
        ++reward;
    }
}

void ShowTaskRewardPopup(const TaskItemClass& task) {
    const TaskBaseReward& base = task.pTaskBaseReward;
    std::vector<int> ids = task.pTaskItemReward.GetRewardItemIds();
    std::vector<int> counts = task.pTaskItemReward.GetRewardItemNums();
    std::vector<int> types = task.pTaskItemReward.GetRewardItemTypes();
    if (base.GetRewardEnergy() > 0) {
        ids.insert(ids.begin(), CommonMgr::EnergyItemId);
        counts.insert(counts.begin(), base.GetRewardEnergy());
        types.insert(types.begin(), TaskItemReward::kItem);
    }
    UIMgr::ShowGetRewardForm(base.GetRewardGems(), base.GetRewardCoins(), base.GetRewardExp(), ids, counts, types, 0);
}

} // namespace posy

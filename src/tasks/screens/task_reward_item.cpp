/*
 * Shows a task's pay in cells that already stand under a holder, or in a popup. ShowTaskRewards
 * walks the rewards and the cells side by side, while the popup is built from the task's separate
 * reward parts.
 */
#include "tasks/screens/task_reward_item.h"

#include "economy/rules/reward_item_struct.h"
#include "economy/screens/obj_sprites.h"
#include "framework/app/ui_mgr.h"
#include "framework/data/common_mgr.h"
#include "tasks/rules/task_item_class.h"

namespace posy {

void TaskRewardItem::ShowRewardItemData(const RewardItemStruct& reward) const {
    // For seedlings the id is looked up as a flower's, so the kind has to be tested first.
    const bool isSeedling = reward.rewardItemSeedType == TaskItemReward::kSeedlings;
    SetSprite(m_sIconPath, isSeedling ? ObjSprites::GetSeedlingSpriteByFlowerId(reward.rewardItemId)
                                      : ObjSprites::GetIconSpriteByItemTypeAndItemId(reward.rewardItemId));
    SetText(m_sCountPath, reward.rewardItemCount);
}

std::size_t ShowTaskRewards(const Object& holder, const TaskItemClass& task) {
    // Five rewards of which two belong to the video leave three. The subtraction is unsigned, so
    // the list must hold at least the video's entries.
    std::vector<RewardItemStruct> rewards = task.GetTaskRewardItemStructList();
    // Only the order board offers the video that earns the list's last entries.
    rewards.resize(rewards.size() - task.pTaskVideoReward.GetVideoRewardItemIds().size());
    auto reward = rewards.begin();
    for (const Object* child : holder.Children()) {
        // Children that are not reward cells are passed over and left as they are.
        if (const auto* cell = child->TryGet<TaskRewardItem>()) {
            cell->SetActive(reward != rewards.end());
            if (reward != rewards.end())
                cell->ShowRewardItemData(*reward++);
        }
    }
    // With three rewards and two cells this answers 2.
    return static_cast<std::size_t>(reward - rewards.begin());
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

#include "tasks/rules/task_rewards.h"

#include "economy/rules/item_mgr.h"
#include "economy/rules/player_mgr.h"
#include "framework/data/common_mgr.h"
#include "land/rules/flower_seedling_mgr.h"
#include "runtime/core/random.h"
#include "shop/rules/orders/flower_order_mgr.h"
#include "shop/rules/orders/flower_order_task_mgr.h"
#include "tasks/rules/task_config.h"
#include "tasks/rules/task_mgr.h"

namespace posy {
namespace {

constexpr int kFixedVideoReward = 1, kDrawnVideoReward = 2;

/// Moves an amount up or down by less than `spread`, and never below 0.
int Jitter(int amount, int spread) {
    const int change = RandomRange(0, spread);
    const bool upwards = RandomRange(0, 2) == 1;
    return std::max(0, CommonMgr::SaturatingAdd(amount, upwards ? change : -change));
}

int DrawCoins(const TaskItemData& row) {
    switch (row.TaskType) {
    case TaskTypeEnum::FlowerOrderTask: return Jitter(row.RewardCoins, 10);
    case TaskTypeEnum::MarketOrderTask: return Jitter(row.RewardCoins, 100);
    default: return row.RewardCoins;
    }
}

/// The board's last slot never holds a video order, so that the player always has one that needs no video.
bool DrawIsVideoOrder(const TaskItemData& row, int taskIndex) {
    return row.TaskType == TaskTypeEnum::FlowerOrderTask &&
           FlowerOrderMgr::Inst().GetVideoOrderCountPerDay() < CommonMgr::FlowerOrderMaxVideoOrderCountPerDay &&
           RandomRange(0, 100) <= CommonMgr::FlowerOrderVideoRata && taskIndex < FlowerOrderTaskMgr::kSlotCount;
}

} // namespace

void TaskBaseReward::InitDataByTaskId(const TaskItemData& row) {
    m_bIsEnable = row.RewardGems > 0 || row.RewardCoins > 0 || row.RewardExps > 0 || row.RewardEnergys > 0;
    if (!m_bIsEnable)
        return;
    m_eSystemType = TaskMgr::GetSystemTypeByTaskType(row.TaskType);
    m_nRewardGems = row.RewardGems;
    m_nRewardCoins = DrawCoins(row);
    m_nRewardExp = row.RewardExps;
    m_nRewardEnergy = row.RewardEnergys;
}

void TaskBaseReward::OnTaskDoSubmit() const {
    PlayerMgr& player = PlayerMgr::Inst();
    if (m_nRewardGems > 0)
        player.AddPlayerDiamondCount(m_nRewardGems, false);
    if (m_nRewardCoins > 0)
        player.AddPlayerGoldCount(m_nRewardCoins, m_eSystemType, false);
    if (m_nRewardExp > 0)
        player.AddPlyerExp(m_nRewardExp, false);
    if (m_nRewardEnergy > 0)
        player.AddPlayerEnergyCount(m_nRewardEnergy, false);
}

void TaskBaseReward::ReadFields(SavedString& saved) {
    m_eSystemType = static_cast<SystemTypeEnum>(saved.Int());
    for (int* amount : {&m_nRewardGems, &m_nRewardCoins, &m_nRewardExp, &m_nRewardEnergy})
        *amount = saved.Int();
}

std::string TaskBaseReward::WriteFields() const {
    return Join(static_cast<int>(m_eSystemType), m_nRewardGems, m_nRewardCoins, m_nRewardExp, m_nRewardEnergy);
}

void TaskItemReward::InitDataByTaskId(const TaskItemData& row) {
    m_bIsEnable = !row.RewardItemIds.empty();
    m_pRewardItemIds = row.RewardItemIds;
    m_pRewardItemNums = row.RewardItemNums;
    m_pRewardItemTypes = row.RewardItemTypes;
}

void TaskItemReward::OnTaskDoSubmit() const {
    for (std::size_t i = 0; i < m_pRewardItemIds.size(); ++i) {
        const int id = m_pRewardItemIds[i], count = m_pRewardItemNums[i];
        if (m_pRewardItemTypes[i] == kItem)
            ItemMgr::Inst().AddItemHaveCountByItemId(id, count);
        else if (m_pRewardItemTypes[i] == kSeedlings)
            FlowerSeedlingMgr::Inst().AddFlowerSeedingNumByFlowerIdAndFlowerStarLv(id, 1, count);
    }
}

void TaskItemReward::ReadFields(SavedString& saved) {
    m_pRewardItemIds = ReadItemIds(saved);
    m_pRewardItemNums = ReadListFor(m_pRewardItemIds, saved);
    m_pRewardItemTypes = ReadListFor(m_pRewardItemIds, saved);
}

void TaskVideoReward::InitDataByTaskId(const TaskItemData& row, int taskIndex) {
    m_bIsEnable = row.VideoRewardType == kDrawnVideoReward ? DrawIsVideoOrder(row, taskIndex) : row.VideoRewardType > 0;
    if (row.VideoRewardType == kFixedVideoReward) {
        m_pVideoRewardItemIds = row.VideoRewardItemIds;
        m_pVideoRewardItemNums = row.VideoRewardItemNums;
    } else if (row.VideoRewardType == kDrawnVideoReward && m_bIsEnable) {
        DrawOneEntry(row);
    }
}

void TaskVideoReward::DrawOneEntry(const TaskItemData& row) {
    const int roll = RandomRange(0, 10000);
    for (std::size_t i = 0; i < row.VideoRewardItemRates.size(); ++i) {
        if (roll < row.VideoRewardItemRates[i]) {
            m_pVideoRewardItemIds = {row.VideoRewardItemIds[i]};
            m_pVideoRewardItemNums = {row.VideoRewardItemNums[i]};
            FlowerOrderMgr::Inst().OnNewVideOrderCreat();
            return;
        }
    }
}

void TaskVideoReward::OnTaskDoSubmit() const {
    if (m_nVideoState != 1)
        return;
    for (std::size_t i = 0; i < m_pVideoRewardItemIds.size(); ++i)
        ItemMgr::Inst().AddItemHaveCountByItemId(m_pVideoRewardItemIds[i], m_pVideoRewardItemNums[i]);
}

void TaskVideoReward::ReadFields(SavedString& saved) {
    m_nVideoState = saved.Int(0, 1);
    m_pVideoRewardItemIds = ReadItemIds(saved);
    m_pVideoRewardItemNums = ReadListFor(m_pVideoRewardItemIds, saved);
}

void TaskGroupReward::InitDataByGroup(const std::vector<int>& itemIds, const std::vector<int>& itemNums) {
    m_bIsEnable = !itemIds.empty();
    if (!m_bIsEnable)
        return;
    const int drawn = RandomRange(0, static_cast<int>(itemIds.size()));
    m_nShowItemId = itemIds[drawn];
    m_nShowItemNum = itemNums[drawn];
}

void TaskGroupReward::OnTaskDoSubmit() const {
    if (m_bIsEnable && m_nSelState == 1)
        ItemMgr::Inst().AddItemHaveCountByItemId(m_nShowItemId, m_nShowItemNum);
}

void TaskGroupReward::ReadFields(SavedString& saved) {
    m_nShowItemId = RequireItem(saved.Int());
    m_nShowItemNum = saved.Int();
    m_nSelState = saved.Int(0, 1);
}

} // namespace posy

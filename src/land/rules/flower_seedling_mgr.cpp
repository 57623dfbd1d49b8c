/*
 * Holds the seedling counts in memory and writes each change through to the save data. `InitData`
 * has to run first, since it creates the entries and the other methods add none. Spending and
 * planting both go through `AddFlowerSeedingNumByFlowerIdAndFlowerStarLv`, the one place that
 * limits, saves and signals a change.
 */
#include "land/rules/flower_seedling_mgr.h"

#include "economy/rules/item_config_mgr.h"
#include "flowers/rules/cultivate_config_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/data/save_data_mgr.h"

namespace posy {
namespace {

std::string StockKey(int flowerId, int starLv) {
    return SaveKey(SaveDataDefine::DS_FlowerSeedingNum, CultivateId(flowerId, starLv));
}

} // namespace

void FlowerSeedlingMgr::InitData() {
    for (const int flowerId : ItemConfigMgr::Inst().GetItemIdsByItemType(ItemTypeEnum::FlowerType)) {
        for (int starLv = 1; starLv <= kMaxFlowerStarLv; ++starLv)
            m_countByFlowerAndStar[{flowerId, starLv}] =
                SaveDataMgr::Inst().GetIntSaveData(StockKey(flowerId, starLv), 0);
    }
}

int FlowerSeedlingMgr::GetFlowerSeedingNumByFlowerIdAndStarLv(int flowerId, int flowerStarLv) const {
    const auto stock = m_countByFlowerAndStar.find({flowerId, flowerStarLv});
    return stock == m_countByFlowerAndStar.end() ? 0 : stock->second;
}

int FlowerSeedlingMgr::GetFlowerSeedingAllNumByFlowerId(int flowerId) const {
    int total = 0;
    for (int starLv = 1; starLv <= kMaxFlowerStarLv; ++starLv)
        total = CommonMgr::SaturatingAdd(total, GetFlowerSeedingNumByFlowerIdAndStarLv(flowerId, starLv));
    return total;
}

int FlowerSeedlingMgr::AddFlowerSeedingNumByFlowerIdAndFlowerStarLv(int flowerId, int flowerStarLv, int addNum) {
    const auto stock = m_countByFlowerAndStar.find({flowerId, flowerStarLv});
    if (stock == m_countByFlowerAndStar.end())
        return 0;
    // With 3 in stock, adding -5 gives -2, which becomes 0. The saturating sum keeps a huge amount
    // from overflowing.
    const int count = std::max(0, CommonMgr::SaturatingAdd(stock->second, addNum));
    // `std::exchange` stores the new count and returns the old one, so an unchanged count is
    // neither saved nor signalled. Listeners run after the count is stored and can read it back.
    if (std::exchange(stock->second, count) != count) {
        SaveDataMgr::Inst().SetIntSaveData(StockKey(flowerId, flowerStarLv), count);
        seedlingNumChanged(flowerId);
    }
    return count;
}

void FlowerSeedlingMgr::CostFlowerSeedingByFlowerId(int flowerId, int costNum) {
    // To spend 5 with 2 of star 1 and 4 of star 2, it takes 2, then 3, and leaves 1. What the
    // stock cannot cover is dropped without a report, so a caller that needs the full amount
    // checks the total first.
    for (int starLv = 1; starLv <= kMaxFlowerStarLv && costNum > 0; ++starLv) {
        const int taken = std::min(costNum, GetFlowerSeedingNumByFlowerIdAndStarLv(flowerId, starLv));
        AddFlowerSeedingNumByFlowerIdAndFlowerStarLv(flowerId, starLv, -taken);
        costNum -= taken;
    }
}

int FlowerSeedlingMgr::OnFlowerSeedingBeSeededByFlowerId(int flowerId) {
    for (int starLv = 1; starLv <= kMaxFlowerStarLv; ++starLv) {
        if (GetFlowerSeedingNumByFlowerIdAndStarLv(flowerId, starLv) > 0) {
            AddFlowerSeedingNumByFlowerIdAndFlowerStarLv(flowerId, starLv, -1);
            // The id carries the star level too, so the caller learns which seedling was used.
            return CultivateId(flowerId, starLv);
        }
    }
    return 0;
}

} // namespace posy

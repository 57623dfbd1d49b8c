#pragma once

#include "framework/data/common_mgr.h"
#include "framework/data/config_table.h"
#include "runtime/core/context.h"

#include <array>
#include <string>

namespace posy {

/// One kind of flower: a row of "Config/GeneLab".
struct GeneData {
    int FlowerId = 0; ///< Also the id of its item.
    std::string NameCn, NameEn;
    int UnlockLv = 0;
    int Quality = 0;          ///< 1 to 5, or `CommonMgr::GoldQualityFlowerQualityTag`.
    int DefaultLockState = 0; ///< 0: unlocked from the first start.
    int MaxLv = 1;            ///< The highest star level.
    std::string Icon, Pic, SeedingIcon;
    std::string PlantImg1, PlantImg2, PlantImg3; ///< Seeded, growing, ripe.

    // The price of unlocking it: seedlings of another flower ({0, 0} for none), items, and gold.
    std::array<int, 2> UnlockNeedSeedIdAndNum{};
    std::vector<int> UnlockNeedItemIds, UnlockNeedItemNums;
    int UnlockCost = 0;

    void Read(const Fields& row);
    const std::string& GetName() const;
};

/// The flower catalogue.
class GeneConfigMgr : public Singleton<GeneConfigMgr> {
public:
    /// The quality tag that stands for every quality.
    static constexpr int kAnyQuality = 0;

    void SetGeneDataList(std::vector<GeneData> rows) { m_table.Assign(std::move(rows)); }
    /// Sorts the flowers by quality. It needs the item table.
    void InitData();

    const GeneData* GetGeneDataByFlowerId(int flowerId) const { return m_table.Find(flowerId); }
    /// In the order of the flowers' items. Empty for an unknown tag.
    const std::vector<int>& GetQualityFlowerIdsByQuality(int qualityTag) const;

private:
    ConfigTable<GeneData, &GeneData::FlowerId> m_table;
    std::array<std::vector<int>, CommonMgr::GoldQualityFlowerQualityTag + 1> m_pQualityFlowerIds;
};

} // namespace posy

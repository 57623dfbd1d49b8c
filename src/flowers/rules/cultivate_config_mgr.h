#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

namespace posy {

inline constexpr int kMaxFlowerStarLv = 4;

/// Names a flower at one star level.
constexpr int CultivateId(int flowerId, int starLv) {
    return flowerId * 10 + starLv;
}

/// How a flower grows at one star level: a row of "Config/Cultivation".
struct CultivateDate {
    int Id = 0; ///< Its `CultivateId`.
    int FlowerId = 0;
    int CultivateLv = 0;

    // In the greenhouse.
    int CultivateMaxNum = 0; ///< Seedlings in a batch.
    int CultivateTime = 0;   ///< Milliseconds for each seedling.
    int CultivateSecTime = 0;
    int DropExp2 = 0; ///< Experience for each seedling.

    // On a plot.
    int GrowthTime = 0; ///< Milliseconds between two harvests.
    int GrowthSecTime = 0;
    int HarvestTimes = 0;
    int HarvestNum = 0; ///< Flowers at each harvest.
    int DropExp1 = 0;   ///< Experience at each harvest.

    void Read(const Fields& row);
    /// The length and the experience of a whole greenhouse batch.
    int GetBatchSecTime() const;
    int GetBatchExp() const;
};

class CultivateConfigMgr : public Singleton<CultivateConfigMgr> {
public:
    void SetCultivateDateList(std::vector<CultivateDate> rows) { m_table.Assign(std::move(rows)); }
    const CultivateDate* GetCultivateDateByCultivateId(int cultivateId) const { return m_table.Find(cultivateId); }
    const CultivateDate* GetCultivateDateByFlowerIdAndCultivateLv(int flowerId, int starLv) const {
        return m_table.Find(CultivateId(flowerId, starLv));
    }

private:
    ConfigTable<CultivateDate, &CultivateDate::Id> m_table;
};

} // namespace posy

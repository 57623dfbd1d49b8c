/*
 * Reads growth rows, cutting milliseconds down to whole seconds, and works out totals for a batch.
 */
#include "flowers/rules/cultivate_config_mgr.h"

#include "framework/data/common_mgr.h"

namespace posy {
namespace {

constexpr int kMillisPerSecond = 1000;

} // namespace

void CultivateDate::Read(const Fields& row) {
    row("Id", Id)("FlowerId", FlowerId)("CultivateLv", CultivateLv);
    row("CultivateMaxNum", CultivateMaxNum)("CultivateTime", CultivateTime)("DropExp2", DropExp2);
    row("GrowthTime", GrowthTime)("HarvestTimes", HarvestTimes)("HarvestNum", HarvestNum)("DropExp1", DropExp1);
    CultivateSecTime = CultivateTime / kMillisPerSecond;
    GrowthSecTime = GrowthTime / kMillisPerSecond;
}

int CultivateDate::GetBatchSecTime() const {
    // Multiplies in 64 bits before dividing, so fractions add up: 3 seedlings of 1500 ms take 4
    // seconds, where CultivateSecTime times 3 gives 3.
    return CommonMgr::Saturate(std::int64_t{CultivateTime} * CultivateMaxNum / kMillisPerSecond);
}

int CultivateDate::GetBatchExp() const {
    return CommonMgr::Saturate(std::int64_t{DropExp2} * CultivateMaxNum);
}

} // namespace posy

#include "economy/rules/player_lv_up_config_mgr.h"

#include <fmt/core.h>

namespace posy {

void PlayerLvUpData::Read(const Fields& row) {
    row("PlayerLv", PlayerLv)("NeedExp", NeedExp)("MaxEnergyNum", MaxEnergyNum)("EnergyAddDisTime", EnergyAddDisTime);
    row("ID", ID)("Gem", Gem)("Coin", Coin);
    for (const std::vector<int>& reward : ReadIntTuples(row, "RewardItem", 2)) {
        RewardItemIdArr.push_back(reward[0]);
        RewardItemCountArr.push_back(reward[1]);
    }
    SkipColumns(row, {"MaxGiftNum"});
    if (EnergyAddDisTime < 1)
        row.Fail("EnergyAddDisTime", "must be 1 or more");
}

const PlayerLvUpData& PlayerLvUpConfigMgr::NeedLv(int lv) const {
    if (const PlayerLvUpData* row = m_table.Find(lv))
        return *row;
    throw AssetError(fmt::format("Config/PlayerLvUp has no row for level {}", lv));
}

} // namespace posy

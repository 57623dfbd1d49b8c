/*
 * Reads the rows of the level table and looks levels up in it, treating a missing level as an
 * error in the assets.
 */
#include "economy/rules/player_lv_up_config_mgr.h"

#include <fmt/core.h>

namespace posy {

void PlayerLvUpData::Read(const Fields& row) {
    row("PlayerLv", PlayerLv)("NeedExp", NeedExp)("MaxEnergyNum", MaxEnergyNum)("EnergyAddDisTime", EnergyAddDisTime);
    row("ID", ID)("Gem", Gem)("Coin", Coin)("MaxGiftNum", MaxGiftNum);
    ReadIdsAndNumbers(row, "RewardItem", RewardItemIdArr, RewardItemCountArr);
    // Refused while loading, because `EnergyAddTimer` takes this number as the length of its
    // interval.
    if (EnergyAddDisTime < 1)
        row.Fail("EnergyAddDisTime", "must be 1 or more");
}

const PlayerLvUpData& PlayerLvUpConfigMgr::NeedLv(int lv) const {
    if (const PlayerLvUpData* row = m_table.Find(lv))
        return *row;
    throw AssetError(fmt::format("Config/PlayerLvUp has no row for level {}", lv));
}

} // namespace posy

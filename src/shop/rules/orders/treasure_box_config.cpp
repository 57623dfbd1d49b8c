/*
 * Fills a treasure box row from named table columns and finds one by system and condition
 * together. The id lookup builds on the row lookup and gives 0 when nothing matches.
 */
#include "shop/rules/orders/treasure_box_config.h"

namespace posy {

void TreasureBoxData::Read(const Fields& row) {
    row("ID", ID)("Name", Name)("SystemID", SystemID)("Condition", Condition)("ShowType", ShowType);
    row("Gem", Gem)("Coin", Coin)("Exp", Exp)("Energy", Energy);
    // The payout walks both lists with one index, so each id needs a number at the same position.
    ReadIdsAndNumbers(row, "Reward", RewardItemIds, RewardItemNums);
}

const TreasureBoxData* TreasureBoxConfigMgr::GetTreasureBoxDataBySystemIdAndCondition(int systemId,
                                                                                      int conditionNum) const {
    return m_table.FindIf(
        [&](const TreasureBoxData& box) { return box.SystemID == systemId && box.Condition == conditionNum; });
}

int TreasureBoxConfigMgr::GetTreasureBoxIdBySystemIdAndCondition(int systemId, int conditionNum) const {
    const TreasureBoxData* box = GetTreasureBoxDataBySystemIdAndCondition(systemId, conditionNum);
    return box ? box->ID : 0;
}

} // namespace posy

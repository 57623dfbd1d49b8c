#include "shop/rules/orders/treasure_box_config.h"

namespace posy {

void TreasureBoxData::Read(const Fields& row) {
    row("ID", ID)("Name", Name)("SystemID", SystemID)("Condition", Condition)("ShowType", ShowType);
    row("Gem", Gem)("Coin", Coin)("Exp", Exp)("Energy", Energy);
    for (const std::vector<int>& item : ReadIntTuples(row, "Reward", 2)) {
        RewardItemIds.push_back(item[0]);
        RewardItemNums.push_back(item[1]);
    }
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

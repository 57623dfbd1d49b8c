#include "shop/rules/orders/treasure_box_config.h"

namespace posy {

void TreasureBoxData::Read(const Fields& row) {
    row("ID", ID)("Condition", Condition)("Gem", Gem)("Coin", Coin)("Exp", Exp)("Energy", Energy);
    SkipColumns(row, {"Name", "SystemID", "ShowType"});
    for (const std::vector<int>& item : ReadIntTuples(row, "Reward", 2)) {
        RewardItemIds.push_back(item[0]);
        RewardItemNums.push_back(item[1]);
    }
}

} // namespace posy

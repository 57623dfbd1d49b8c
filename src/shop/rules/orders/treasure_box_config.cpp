#include "shop/rules/orders/treasure_box_config.h"

namespace posy {

void TreasureBoxData::Read(const Fields& row) {
    row("ID", ID)("Name", Name)("SystemID", SystemID)("Condition", Condition)("ShowType", ShowType);
    row("Gem", Gem)("Coin", Coin)("Exp", Exp)("Energy", Energy);
    ReadTupleList(row, "Reward", {&RewardItemIds, &RewardItemNums});
}

} // namespace posy

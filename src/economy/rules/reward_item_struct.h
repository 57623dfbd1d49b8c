#pragma once

#include "economy/rules/item_type.h"

namespace posy {

/// One line of a reward, as the presenters show it.
struct RewardItemStruct {
    ItemTypeEnum rewardItemType = ItemTypeEnum::None;
    int rewardItemId = 0;
    int rewardItemCount = 0;
    int rewardItemSeedType = 0; ///< 1 for an item, 2 for seedlings; 0 from the shops.
    float rewardIconScale = 1;

    bool operator==(const RewardItemStruct&) const = default;
};

} // namespace posy

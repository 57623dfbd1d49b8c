#pragma once

#include "runtime/core/signal.h"

#include <vector>

namespace posy {

class Object;
struct RewardItemStruct;

// These show what an order has paid, and then bring the HUD's counts up to date.

/// Coins fly from `coin` to the HUD.
void FlyOrderGold(const Object& coin);
/// The picture of `gift` flies to the middle of the screen and opens on the rewards.
void OpenOrderGift(const Object& gift, const std::vector<RewardItemStruct>& rewards, Action after);

} // namespace posy

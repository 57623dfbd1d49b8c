#pragma once

#include "economy/rules/shops/daily_shop.h"
#include "runtime/core/context.h"

namespace posy {

/// Sells gold. Each video of a day pays less than the one before.
class GoldShopMgr : public Singleton<GoldShopMgr>, public DailyShop {
public:
    GoldShopMgr();

    void ResetGoldShopDataOnNewDay() { ResetOnNewDay(); }
};

} // namespace posy

#pragma once

#include "runtime/core/context.h"
#include "runtime/core/signal.h"

namespace posy {

struct ShopGroupData;

enum class ShopBuyResult { Bought, TooFewDiamonds, TooLittleGold, NotForSale };

/// The item shop. It has no stock and no limits, and so nothing to save.
class BaseShopMgr : public Singleton<BaseShopMgr> {
public:
    /// Takes the price and hands over the goods, or changes nothing.
    static ShopBuyResult Buy(const ShopGroupData& goods);

    void OnBaseShopSystemOpenCall() const { opened(); }

    /// The feature has opened: time for the HUD to show its button.
    Signal<> opened;
};

} // namespace posy

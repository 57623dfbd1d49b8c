#pragma once

#include "economy/rules/shops/daily_shop.h"
#include "runtime/core/context.h"

namespace posy {

/// Sells gold. Each video of a day pays less than the one before.
class GoldShopMgr : public Singleton<GoldShopMgr>, public DailyShop {
public:
    GoldShopMgr();

    void ResetGoldShopDataOnNewDay() { ResetOnNewDay(); }

    void ReportFormOpen() const override;
    void ReportVideoClick() const override;

private:
    void Pay(int amount) const override;
    void ReportFreePack() const override;
    void ReportBoughtPack(int pack) const override;
    void ReportVideoPaid() const override;
};

} // namespace posy

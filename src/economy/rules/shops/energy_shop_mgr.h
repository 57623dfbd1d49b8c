#pragma once

#include "economy/rules/shops/daily_shop.h"
#include "runtime/core/context.h"

namespace posy {

/// Sells energy. Each video of a day pays more than the one before.
class EnergyShopMgr : public Singleton<EnergyShopMgr>, public DailyShop {
public:
    EnergyShopMgr();

    void ResetEnergyShopDataOnNewDay() { ResetOnNewDay(); }

    /// 1 once the guide to this shop has been started.
    int GetEnergyShopGuideDoneState() const { return m_nGuideDoneState; }
    void SetEnergyShopGuideDoneState(int state);
};

} // namespace posy

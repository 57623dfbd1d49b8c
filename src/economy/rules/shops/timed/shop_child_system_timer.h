#pragma once

#include "framework/timers/base_timer_item.h"
#include "runtime/core/date_time.h"

namespace posy {

class ShopChildSystem;

/// Restocks a timed shop at its times of day. It saves "<index of the next time>_<last draw>".
class ShopChildSystemTimer : public BaseTimerItem {
public:
    ShopChildSystemTimer() : BaseTimerItem(TimerItemType::EnumShopChildSystem) {}

    /// `itemId` is the shop's.
    void InitData(std::string itemName, int itemId) override;
    void OnTimeEndCall() override;

    void OnShopChildSystemOpenCall() { StartFrom(DateTime::Now()); }
    void OnShopChildSystemCloseCall();

private:
    void OnTick() override;
    /// The index of the first refresh time later in the day than `moment`; their number if none is left.
    int IndexAt(DateTime moment) const;
    DateTime NextRefreshAfter(DateTime moment) const;
    /// Saves `lastDraw`, and counts from it to the next refresh.
    void StartFrom(DateTime lastDraw);

    Ref<ShopChildSystem> m_pShopChildSystem;
};

} // namespace posy

/*
 * Three market signals lead to one redraw, which shows at most one of two tips: with the truck in
 * and an order present CanSubmit() picks which, and otherwise both are hidden.
 */
#include "shop/screens/orders/obj_market_order_build.h"

#include "shop/rules/orders/market_order_task_mgr.h"

namespace posy {

void ObjMarketOrderBuild::Bind() {
    MarketOrderTaskMgr& market = MarketOrderTaskMgr::Inst();
    for (Signal<>* change : {&market.orderChanged, &market.orderProgressed, &market.carMoved})
        change->Add(*this, [this] { RefreshTipShow(); });
}

void ObjMarketOrderBuild::RefreshTipShow() const {
    const MarketOrderTaskMgr& market = MarketOrderTaskMgr::Inst();
    const bool waiting = market.IsCarIn() && market.GetMarketOrderTaskItemClass();
    SetShown("MarketOrderCompTip", waiting && market.CanSubmit());
    SetShown("MarketOrderHaveTip", waiting && !market.CanSubmit());
}

} // namespace posy

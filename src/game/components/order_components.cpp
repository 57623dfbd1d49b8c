/*
 * Gives the Layouts the component types of the order screens, with the flower orders in one call
 * and the market orders in the other.
 */
#include "game/components/components.h"
#include "shop/screens/orders/flower_order_form.h"
#include "shop/screens/orders/market_order_form.h"
#include "shop/screens/orders/obj_market_car.h"
#include "shop/screens/orders/obj_market_order_build.h"
#include "shop/screens/orders/obj_order_detail.h"
#include "shop/screens/orders/obj_order_items.h"
#include "shop/screens/orders/obj_order_progress.h"
#include "shop/screens/orders/order_build.h"
#include "shop/screens/orders/order_item.h"

namespace posy {

void RegisterOrderComponents(Layouts& layouts) {
    // OrderFlowerDemand is the one type here without a header of its own name, so look for it in
    // the order headers above.
    layouts.Register<OrderBuild, FlowerOrderForm, ObjOrderProgress, ObjOrderItems, OrderItem, ObjOrderDetail,
                     OrderFlowerDemand>();
    layouts.Register<ObjMarketOrderBuild, ObjMarketCar, MarketOrderForm>();
}

} // namespace posy

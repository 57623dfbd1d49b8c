/*
 * Gives the Layouts the component types of the flower shop, from the vase goods and the forms that
 * make and sell them to the sale desk, the waiter and the customers on the road.
 */
#include "game/components/components.h"
#include "shop/screens/customers/flower_shop_order_detail_form.h"
#include "shop/screens/customers/obj_land_npc_road_content.h"
#include "shop/screens/customers/road_roots.h"
#include "shop/screens/flower_shop_sale_sel_form.h"
#include "shop/screens/flower_shop_time_make_form.h"
#include "shop/screens/flower_shop_type_make_form.h"
#include "shop/screens/flower_shop_waiter.h"
#include "shop/screens/menu_btn_vase_good_make_tip.h"
#include "shop/screens/obj_flower_shop.h"
#include "shop/screens/shop_widgets.h"
#include "shop/screens/vase_good_template.h"

namespace posy {

void RegisterShopComponents(Layouts& layouts) {
    layouts.Register<VaseGoodTemplate, CountStepper, VaseCarousel>();
    layouts.Register<FlowerShopTypeMakeForm, FlowerShopVaseFlowerSelItemTemplate, FlowerShopVaseFlowerNeed>();
    layouts.Register<FlowerShopTimeMakeForm, MenuBtnVaseGoodMakeTip>();
    layouts.Register<ObjFlowerShop, ObjFlowerShopSaleDesk, FlowerShopWaiter>();
    layouts.Register<FlowerShopSaleSelForm, FlowerShopSelVaseGoodTemplate>();
    // The two classes named as bases are registered in their own right, beside the content and
    // template types.
    layouts.Register<ObjRoadNpcBase, ObjLandNpcRoadBase, ObjLandNpcRoadContent, LandRoadNpcTemplate>();
    // Register takes a list of types of varying length, so a single form goes through the same
    // call as a group.
    layouts.Register<FlowerShopOrderDetailForm>();
}

} // namespace posy

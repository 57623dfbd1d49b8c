/*
 * Registers the component types of the shop, profile, warehouse and test screens with the layouts
 * passed in.
 */
#include "economy/screens/profile/avator_form.h"
#include "economy/screens/profile/portrait_grid.h"
#include "economy/screens/shops/daily_shop_form.h"
#include "economy/screens/shops/gems_shop_form.h"
#include "economy/screens/shops/store_form.h"
#include "economy/screens/shops/wishing_well.h"
#include "economy/screens/test_form.h"
#include "economy/screens/warehouse/ware_house_form.h"
#include "game/components/components.h"

namespace posy {

// Types are given as template arguments, so a new screen needs its header included above and its
// name in a call here.
void RegisterEconomyComponents(Layouts& layouts) {
    layouts.Register<GoldShopForm, EnergyShopForm, EnergyTimeUpdate>();
    layouts.Register<StoreForm, StoreItemTemplate, GemsShopForm, GemShopItemTemplate>();
    layouts.Register<TheviFountainForm, BuildTrevifountain>();
    layouts.Register<AvatorForm, PortraitGrid, PortraitCell, TestForm>();
    layouts.Register<WareHouseForm, WareItemTemplate, WareHouseSeelItemInfo>();
}

} // namespace posy

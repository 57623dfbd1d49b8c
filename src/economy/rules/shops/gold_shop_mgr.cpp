/*
 * Supplies the gold shop's terms to DailyShop, which holds the counters and does the selling.
 */
#include "economy/rules/shops/gold_shop_mgr.h"

#include "economy/rules/player_mgr.h"
#include "framework/data/common_mgr.h"
#include "framework/data/save_data_define.h"
#include "framework/platform/adjust_dot_mgr.h"
#include "tasks/rules/features/system_type.h"

namespace posy {

// Videos pay 5000, 4900 and so on down to 4100 for the tenth. The first pack gives 5000 whether
// free or paid. With savesGuideFlag left at false, the saved text has no guide field.
GoldShopMgr::GoldShopMgr()
    : DailyShop(
          {.currency = ItemTypeEnum::Gold,
           .itemId = CommonMgr::GoldItemId,
           .saveKey = SaveDataDefine::DS_GoldShopData,
           .packAmounts = {5000, 11000, 28000, 60000},
           .freeAmount = 5000,
           .firstVideoAmount = 5000,
           .videoStep = -100,
           .pay = [](int amount) { PlayerMgr::Inst().AddPlayerGoldCount(amount, SystemTypeEnum::GoldShop, false); },
           .formOpened = &AdjustDotMgr::OnGoldShopFormOpenCall,
           .videoClicked = &AdjustDotMgr::OnGoldShopVideoClick,
           .videoPaid = &AdjustDotMgr::OnGoldShopGetVideoGoldCall,
           .freePackTaken = &AdjustDotMgr::OnGoldShopGetFreeGoldCall,
           .packBought = &AdjustDotMgr::OnGoldShopByGoldCall}) {}

} // namespace posy

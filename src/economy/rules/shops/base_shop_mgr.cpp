/*
 * Sells one line of goods in two steps: the price is taken first, and the goods are handed over
 * only if that succeeded. Each refusal is decided before a balance changes, so a failed purchase
 * needs no undoing.
 */
#include "economy/rules/shops/base_shop_mgr.h"

#include "economy/rules/item_mgr.h"
#include "economy/rules/player_mgr.h"
#include "economy/rules/shops/shop_config.h"
#include "framework/platform/dot_data_mgr.h"
#include "land/rules/flower_seedling_mgr.h"
#include "tasks/rules/features/system_type.h"

namespace posy {
namespace {

// A balance equal to the price is enough. A currency other than gems or gold, including the None
// of a row without a price, gives NotForSale.
ShopBuyResult Charge(const ShopGroupData& goods) {
    PlayerMgr& player = PlayerMgr::Inst();
    if (goods.PriceType == ItemTypeEnum::Gem) {
        if (player.GetPlayerDiamondCount() < goods.PriceNum)
            return ShopBuyResult::TooFewDiamonds;
        player.AddPlayerDiamondCount(-goods.PriceNum, true);
    } else if (goods.PriceType == ItemTypeEnum::Gold) {
        if (player.GetPlayerGoldCount() < goods.PriceNum)
            return ShopBuyResult::TooLittleGold;
        player.AddPlayerGoldCount(-goods.PriceNum, SystemTypeEnum::BaseShop, true);
    } else {
        return ShopBuyResult::NotForSale;
    }
    return ShopBuyResult::Bought;
}

void HandOver(const ShopGroupData& goods) {
    // Seedlings are added by flower id with a star level of 1, and return before the analytics
    // call below. That event is therefore sent only for items bought with gems.
    if (goods.GoodsType == ShopGoodsType::Seedlings) {
        FlowerSeedlingMgr::Inst().AddFlowerSeedingNumByFlowerIdAndFlowerStarLv(goods.GoodsId, 1, goods.SalePerTime);
        return;
    }
    ItemMgr::Inst().AddItemHaveCountByItemId(goods.GoodsId, goods.SalePerTime);
    if (goods.PriceType == ItemTypeEnum::Gem)
        DotDataMgr::Inst().OnGemsShopBuyItemCall(goods.GoodsId);
}

} // namespace

ShopBuyResult BaseShopMgr::Buy(const ShopGroupData& goods) {
    const ShopBuyResult result = Charge(goods);
    if (result == ShopBuyResult::Bought)
        HandOver(goods);
    return result;
}

} // namespace posy

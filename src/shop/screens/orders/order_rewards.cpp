/*
 * Starts the effects that show an order's pay: a flight of coins, or a gift box set up on the
 * shared reward tips and then opened.
 */
#include "shop/screens/orders/order_rewards.h"

#include "economy/rules/player_mgr.h"
#include "economy/screens/rewards/obj_all_reward_tips.h"
#include "framework/app/ui_mgr.h"
#include "runtime/render/image.h"
#include "shop/screens/shop_widgets.h"

namespace posy {

void FlyOrderGold(const Object& coin) {
    FlyGoldToHud(coin, 1, 0.8f);
    // Gold is left out because FlyGoldToHud refreshes it from its own callback; nothing flies for
    // these three, so they are refreshed at once.
    for (const ItemTypeEnum unflown : {ItemTypeEnum::Exp, ItemTypeEnum::Gem, ItemTypeEnum::Energy})
        PlayerMgr::Inst().RefreshPlayerWeathShowByItemType(unflown);
}

void OpenOrderGift(const Object& gift, const std::vector<RewardItemStruct>& rewards, Action after) {
    const Ref<ObjAllRewardTips> tips = UIMgr::Shared<ObjAllRewardTips>();
    tips->SetObjBoxShouldPlayMoveBox(true);
    tips->SetObjBoxMoveBoxSpriteAndScaleAndPos(gift.Get<Image>().SpriteName(), Vec2{1}, gift.WorldPosition());
    tips->ShowObjBigBoxRewardTip(rewards, std::move(after));
}

} // namespace posy

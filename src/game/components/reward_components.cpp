/*
 * Gives the Layouts the component types that present rewards: the moving items, the tips, the big
 * box, and the forms for rewards and level-ups.
 */
#include "economy/screens/rewards/big_box_reward_card.h"
#include "economy/screens/rewards/big_box_reward_tip.h"
#include "economy/screens/rewards/get_reward_form.h"
#include "economy/screens/rewards/normal_reward_tip.h"
#include "economy/screens/rewards/obj_all_reward_tips.h"
#include "economy/screens/rewards/player_lv_up_tip_form.h"
#include "economy/screens/rewards/reward_item_move_effect.h"
#include "economy/screens/rewards/special_transform_mgr.h"
#include "economy/screens/rewards/star_wink.h"
#include "game/components/components.h"

namespace posy {

void RegisterRewardComponents(Layouts& layouts) {
    layouts.Register<SpecialTransformMgr, RewardItemMoveEffect, MoveEffectItemTemplate>();
    // The item templates are ordinary classes, registered beside the widgets they are named after.
    // A new one needs its header above and its type in one of these calls.
    layouts.Register<ObjAllRewardTips, ObjMoveRewardTipItemTemplate, ObjMoveRewardShowItemTemplate, NormalRewardTip>();
    layouts.Register<BigBoxRewardTip, BigBoxRewardTipItemTemplate>();
    layouts.Register<GetRewardForm, StarWink, PlayerLvUpTipForm>();
}

} // namespace posy

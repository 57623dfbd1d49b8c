/*
 * Gives other screens one shared place to start the reward effects, and hands each call to the
 * child that plays it.
 */
#include "economy/screens/rewards/obj_all_reward_tips.h"

#include "economy/screens/rewards/big_box_reward_tip.h"
#include "economy/screens/rewards/normal_reward_tip.h"
#include "framework/app/ui_mgr.h"

namespace posy {

void ObjAllRewardTips::Bind() {
    // Makes this object the one that UIMgr::Shared finds, as the reward cards do when they send
    // off their icons.
    UIMgr::Share(*this);
}

void ObjAllRewardTips::ShowMoveTip(const MoveRewardTipActStruct& act, Action afterFunc) const {
    // Each call takes an effect of its own from the pool, so the flights of several cards can
    // overlap.
    TakePooled<ObjMoveRewardTipItemTemplate>(Child("ObjMoveRewardTip")).ShowMoveRewardAct(act, std::move(afterFunc));
}

void ObjAllRewardTips::ShowObjNormalRewardTip(const std::vector<RewardItemStruct>& rewards,
                                              Action closeCallFunc) const {
    Child<NormalRewardTip>("NormalRewardTip").ShowObjNormalRewardTip(rewards, std::move(closeCallFunc));
}

void ObjAllRewardTips::ShowObjBigBoxRewardTip(const std::vector<RewardItemStruct>& rewards,
                                              Action afterAnimFunc) const {
    Child<BigBoxRewardTip>("BigBoxRewardTip").ShowBoxRewardAct(rewards, std::move(afterAnimFunc));
}

void ObjAllRewardTips::SetObjBoxShouldPlayMoveBox(bool shouldShowMoveBox) const {
    // The choice is read when the box tip opens, so it has to be made before
    // ShowObjBigBoxRewardTip. It holds for later showings too, until it is set again.
    Child<BigBoxRewardTip>("BigBoxRewardTip").SetObjBoxShouldPlayMoveBox(shouldShowMoveBox);
}

void ObjAllRewardTips::SetObjBoxMoveBoxSpriteAndScaleAndPos(std::string_view sprite, Vec2 scale, Vec2 pos) const {
    Child<BigBoxRewardTip>("BigBoxRewardTip").SetMoveBoxSpriteAndScaleAndPos(sprite, scale, pos);
}

} // namespace posy

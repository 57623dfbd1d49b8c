#pragma once

#include "economy/rules/reward_item_struct.h"
#include "economy/screens/rewards/move_reward_tip.h"

#include <vector>

namespace posy {

/// The layer that presents rewards; reach it with `UIMgr::Shared`. Nothing here grants anything: the caller pays
/// first, and refreshes the HUD in its callback. A callback that captures a widget should be `WhileAlive`.
class ObjAllRewardTips : public Widget {
public:
    /// Drops an icon and flies small ones to the HUD. `afterFunc` runs once for each that arrives.
    void ShowMoveTip(const MoveRewardTipActStruct& act, Action afterFunc) const;
    /// One to six cards, with a button to confirm.
    void ShowObjNormalRewardTip(const std::vector<RewardItemStruct>& rewards, Action closeCallFunc) const;
    /// A choice of two gift boxes, holding up to four rewards. Each refreshes its own counter as it arrives.
    void ShowObjBigBoxRewardTip(const std::vector<RewardItemStruct>& rewards, Action afterAnimFunc) const;

    /// Whether the gift boxes are announced by a picture that flies in, and what and from where in the world.
    void SetObjBoxShouldPlayMoveBox(bool shouldShowMoveBox) const;
    void SetObjBoxMoveBoxSpriteAndScaleAndPos(std::string_view sprite, Vec2 scale, Vec2 pos) const;

private:
    void Bind() override;
};

} // namespace posy

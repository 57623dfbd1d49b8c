#pragma once

#include "economy/rules/reward_item_struct.h"
#include "framework/ui/widget.h"

namespace posy {

/// A card that comes out of the gift box face down and turns over.
class BigBoxRewardTipItemTemplate : public Widget {
public:
    void SetItemStruct(const RewardItemStruct& reward);
    /// Jumps out at the local position `from`, and takes the place and the scale of its sibling `marker`.
    void PlayFlipAnim(Vec2 from, const Object& marker);
    /// Sends the reward to its place on the HUD, which leaves the card empty.
    void ShowRewardMoveTip();

private:
    void SetRewardShown(bool shown) const;

    RewardItemStruct m_pItemStruct;
};

} // namespace posy

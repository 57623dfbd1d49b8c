/*
 * Lays out up to six reward cards in one or two centred rows and shows them until the player
 * confirms. All the layout is done before Present, and the confirm button stays hidden until the
 * opening clip has ended.
 */
#include "economy/screens/rewards/normal_reward_tip.h"

#include "economy/screens/obj_sprites.h"
#include "economy/screens/rewards/play_effects.h"
#include "runtime/render/image.h"
#include "runtime/render/text.h"

#include <fmt/format.h>

namespace posy {
namespace {

constexpr int kCardCount = 6;
constexpr int kMostInOneRow = 3;
constexpr float kRowDistance = 400;

/// Where a card lies among `count`, from their middle. Of two rows, the upper is the longer.
Vec2 CardOffset(int index, int count) {
    // Up to three cards share one row at height 0. Five split into three and two: the upper row
    // stands at x -300, 0 and 300 with y 200, the lower at x -200 and 200 with y -200.
    const int upperCount = count > kMostInOneRow ? (count + 1) / 2 : count;
    const bool isUpper = index < upperCount;
    const int inRow = isUpper ? upperCount : count - upperCount;
    const int column = isUpper ? index : index - upperCount;
    const float halfStep = inRow == kMostInOneRow ? 150 : 200;
    const float y = count == upperCount ? 0 : isUpper ? kRowDistance / 2 : -kRowDistance / 2;
    return {static_cast<float>(2 * column - inRow + 1) * halfStep, y};
}

void FillCard(Object& card, const RewardItemStruct& reward) {
    card.Child<Image>("ImgPropTag").SetSprite(ObjSprites::GetIconSpriteByItemTypeAndItemId(reward.rewardItemId));
    card.Child("ImgPropTag").SetScale(reward.rewardIconScale);
    card.Child<Text>("TextPropCount").Set(fmt::format("x {}", reward.rewardItemCount));
}

} // namespace

void NormalRewardTip::ShowObjNormalRewardTip(const std::vector<RewardItemStruct>& rewards, Action afterClose) {
    // Rewards past the sixth are not shown.
    const int count = std::min(static_cast<int>(rewards.size()), kCardCount);
    const Vec2 middle = Child("ObjContent/ObjRewardResTrans").Position();
    // Goes through all six cards, so that those left over from a longer showing are switched off.
    for (int i = 0; i < kCardCount; ++i) {
        Object& card = Child(fmt::format("ObjContent/NormalRewardItem{}", i + 1));
        card.SetActive(i < count);
        if (i < count) {
            FillCard(card, rewards[i]);
            card.SetPosition(middle + CardOffset(i, count));
        }
    }
    // Two rows reach 200 further up and down than one, so the ribbon and the button each move out
    // by that much: the button goes from y -200 to -400.
    const float spread = count > kMostInOneRow ? kRowDistance / 2 : 0;
    Child("ObjContent/Ribbon").SetPosition(middle + Vec2{0, 300 + spread});
    Child("ObjContent/BtnConfirm").SetPosition({0, -200 - spread});
    SetShown("ObjContent/BtnConfirm", false);
    Present(std::move(afterClose));
}

void NormalRewardTip::PlayOpenAnim(Action done) {
    PlayClipThen(Obj(), "ObjNormalRewardTipShowAnim", "AfterShowAnim", std::move(done));
}

void NormalRewardTip::PlayCloseAnim(Action done) {
    PlayClipThen(Obj(), "ObjNormalRewardTipHideAnim", "AfterHideAnim", std::move(done));
}

} // namespace posy

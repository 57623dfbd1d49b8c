/*
 * Fills one reward card, flips it from the box to its place, and at the end sends its icon off to
 * the HUD. ShowRewardMoveTip flies the reward that SetItemStruct stored, so the card must be
 * filled first. Emptying the card hides only its icon and count, and the next SetItemStruct shows
 * them again.
 */
#include "economy/screens/rewards/big_box_reward_card.h"

#include "economy/rules/player_mgr.h"
#include "economy/screens/obj_sprites.h"
#include "economy/screens/rewards/obj_all_reward_tips.h"
#include "economy/screens/rewards/play_effects.h"
#include "economy/screens/rewards/special_transform_mgr.h"
#include "framework/app/ui_mgr.h"
#include "runtime/anim/tween.h"
#include "runtime/render/image.h"

#include <fmt/format.h>

namespace posy {
namespace {

constexpr char kIcon[] = "ImgRewardBg/ImgRwardTag";
constexpr char kCount[] = "ImgRewardBg/TextRewardCount";

} // namespace

void BigBoxRewardTipItemTemplate::SetItemStruct(const RewardItemStruct& reward) {
    m_pItemStruct = reward;
    SetSprite(kIcon, ObjSprites::GetIconSpriteByItemTypeAndItemId(reward.rewardItemId));
    SetText(kCount, fmt::format("x {}", reward.rewardItemCount));
    SetRewardShown(true);
}

void BigBoxRewardTipItemTemplate::PlayFlipAnim(Vec2 from, const Object& marker) {
    Obj().SetPosition(from);
    Obj().SetScale(marker.Scale());
    // The effect may still be on from an earlier flip. It goes off here and comes back when the
    // flip clip reports.
    SetShown("EffectCardFlip", false);
    Show();
    Animate(Obj()).MoveTo(from + Vec2{0, 300}, 0.25f).MoveTo(marker.Position(), 0.3f);
    PlayClipThen(Obj(), "BoxRewardCardFlipAnim", "AfterFlipAnimCall", [this] { SetShown("EffectCardFlip", true); });
    PlaySound(SoundType::kapian_Flip);
}

void BigBoxRewardTipItemTemplate::ShowRewardMoveTip() {
    const ItemTypeEnum kind = m_pItemStruct.rewardItemType;
    // This relies on the order of the enum: each kind from Gold to Heart flies as six small icons,
    // anything else as three.
    const bool isCurrency = kind >= ItemTypeEnum::Gold && kind <= ItemTypeEnum::Heart;
    // The same object is both where the icons land and what bounces at each arrival.
    Object& target = UIMgr::Shared<SpecialTransformMgr>()->GetTransformByRewardType(kind, m_pItemStruct.rewardItemId);
    const float scale = Obj().Scale().x;
    UIMgr::Shared<ObjAllRewardTips>()->ShowMoveTip(
        {.ActPos = Child(kIcon).WorldPosition(),
         .ShakeObj = target,
         .MoveToObj = target,
         .SamllItemCount = isCurrency ? 6 : 3,
         .ShowSprite = Child<Image>(kIcon).SpriteName(),
         .ImgScale = scale,
         .ShowScale = 0.8f * scale,
         .DropScale = 0.8f * scale,
         .ItemScale = 0.5f * scale,
         .DropTime = 0,
         .MoveTime = 0.8f},
        [kind] { PlayerMgr::Inst().RefreshPlayerWeathShowByItemType(kind); });
    Delay(*this, 0.1f, [this] { SetRewardShown(false); });
}

void BigBoxRewardTipItemTemplate::SetRewardShown(bool shown) const {
    SetShown(kIcon, shown);
    SetShown(kCount, shown);
}

} // namespace posy

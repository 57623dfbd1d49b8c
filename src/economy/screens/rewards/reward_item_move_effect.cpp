/*
 * Flies single reward icons across the screen. `FlyItemToPortrait` works out sprite, goal and
 * colour from an item id and passes them to `ShowMoveEffect`, which takes a flyer from the pool.
 * The flyer then runs by itself: `MoveToPos` resets it and starts the flight, `AfterMoveCall`
 * swaps the icon for a burst, and the flyer returns to the pool.
 */
#include "economy/screens/rewards/reward_item_move_effect.h"

#include "economy/screens/obj_sprites.h"
#include "economy/screens/rewards/special_transform_mgr.h"
#include "framework/app/ui_mgr.h"
#include "framework/data/common_mgr.h"
#include "runtime/anim/particles.h"
#include "runtime/anim/tween.h"

namespace posy {
namespace {

constexpr float kFlightSpeed = 10 * kUnitsPerWorldUnit;
constexpr float kBurstSeconds = 0.5f;
constexpr char kIcon[] = "ImgRewardItemTag";
constexpr char kTrail[] = "effect_daoju_tuowei";
constexpr char kBurst[] = "effect_touxiang";

// Gold and experience have colours of their own; all other items share one.
Color TrailColorOf(int itemId) {
    if (itemId == CommonMgr::GoldItemId)
        return CommonMgr::RewardGoldEffectColor;
    return itemId == CommonMgr::ExpItemId ? CommonMgr::RewardExpEffectColor : CommonMgr::RewardItemEffectColor;
}

} // namespace

void MoveEffectItemTemplate::MoveToPos(std::string_view sprite, Vec2 startPos, Vec2 moveToPos, Color color) {
    Child<Particles>(kTrail).SetStartColor(color);
    // The inner trail takes the hue but has a fixed opacity of 0.4, whatever the alpha of `color`.
    Child(kTrail).Child<Particles>("efftct_daoju_tuowei1").SetStartColor({color.r, color.g, color.b, 0.4f});
    Child<Particles>(kBurst).SetStartColor(color);
    Child(kBurst).Child<Particles>("effect_touxiang1").SetStartColor(color);
    SetSprite(kIcon, sprite);
    // A pooled flyer still has the scale of 0.3 at which its last flight ended.
    Child(kIcon).SetScale(1);
    Obj().SetWorldPosition(startPos);
    SetShown(kIcon, true);
    SetShown(kTrail, true);
    SetShown(kBurst, false);

    // The tween moves the flyer within its parent, so the goal must be in the parent's space. The
    // duration is still measured between the two world positions, which keeps the average speed
    // the same for near and far goals.
    const Vec2 goal = Obj().Parent()->ToLocal(moveToPos);
    const float seconds = glm::distance(startPos, moveToPos) / kFlightSpeed;
    Animate(Child(kIcon)).ScaleTo(0.3f, seconds);
    // Sideways at an even pace while it gathers speed upwards: that makes the curve.
    Tween flight = Animate(Obj());
    // Halfway through the time it has covered half the distance across but only an eighth of the
    // height, as 0.5 cubed is 0.125.
    flight.MoveXTo(goal.x, seconds, Ease::Linear).With().MoveYTo(goal.y, seconds, Ease::InCubic);
    flight.Call([this] { AfterMoveCall(); });
}

void MoveEffectItemTemplate::AfterMoveCall() {
    SetShown(kIcon, false);
    SetShown(kTrail, false);
    SetShown(kBurst, true);
    PlaySound(SoundType::item_feiru_one);
    // The flyer is kept for half a second more, or the burst would be cut off.
    Delay(*this, kBurstSeconds, [this] { ReturnToPool(); });
}

void RewardItemMoveEffect::Bind() {
    UIMgr::Share(*this);
}

void RewardItemMoveEffect::ShowMoveEffect(std::string_view sprite, Vec2 startPos, Vec2 moveToPos, Color color) const {
    TakePooled<MoveEffectItemTemplate>(Obj(), "MoveEffectTemplate").MoveToPos(sprite, startPos, moveToPos, color);
}

void RewardItemMoveEffect::FlyItemToPortrait(int itemId, Vec2 startPos, std::optional<Color> color) const {
    ShowMoveEffect(ObjSprites::GetIconSpriteByItemTypeAndItemId(itemId), startPos,
                   UIMgr::Shared<SpecialTransformMgr>()->PlayerHeadPostion(), color.value_or(TrailColorOf(itemId)));
}

} // namespace posy

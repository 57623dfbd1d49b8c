/*
 * Draws one flower's card and plays the stamping of a new star on it. InitData puts the card into
 * its resting state, whatever an animation cut short has left behind. ShowLvUpAnim starts from
 * that state and runs on a single schedule that belongs to the card, so killing the card's tweens
 * stops it and drops its callback.
 */
#include "flowers/screens/manual/flower_star_up_card.h"

#include "flowers/rules/cultivate_config_mgr.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "flowers/screens/flower_rows.h"
#include "flowers/screens/flower_stars.h"
#include "runtime/anim/skeleton.h"
#include "runtime/anim/tween.h"

namespace posy {
namespace {

constexpr char kCharge[] = "SkeletonUp1";
constexpr char kBurst[] = "FlowerStars/SkeletonUp2";
constexpr float kStarScale = 0.8f;

void PlayOnce(Object& effect) {
    effect.Show();
    effect.Get<Skeleton>().Play("animation");
}

} // namespace

void FlowerStarUpItemTempalte::InitData(int flowerId) {
    KillTweens(*this);
    Obj().SetName(fmt::format("FlowerItem{}", flowerId));
    SetText("TextSeedName", ItemRow(flowerId).GetName());
    SetSprite("ImgFlowerIcon", ItemRow(flowerId).IconSmall);
    const FlowerStars& stars = Child<FlowerStars>("FlowerStars");
    stars.ShowFlower(flowerId);
    // A stamp cut short leaves its star at some other scale, so all of them are reset.
    for (int star = 1; star <= kMaxFlowerStarLv; ++star)
        stars.LightStar(star).SetScale(kStarScale);
    const bool isUnlocked = FlowerUnlockAndStarMgr::Inst().IsFlowerUnlocked(flowerId);
    SetShown("FlowerStars", isUnlocked);
    SetShown("LockTags", !isUnlocked);
    SetShown(kCharge, false);
    SetShown(kBurst, false);
}

void FlowerStarUpItemTempalte::ShowLvUpAnim(int newStarLv, Action onDone) {
    PlayOnce(Child(kCharge));
    PlaySound(SoundType::FlowerUnlock);
    Object& star = Child<FlowerStars>("FlowerStars").LightStar(newStarLv);
    // The burst is brought forward after the star, so that it lies over it.
    star.BringToFront();
    Child(kBurst).BringToFront();
    Child(kBurst).SetPosition(star.Position());

    star.SetScale(2.5f);
    Tween stamp = Schedule(*this);
    // The star lands at 1.1 seconds (0.8 of charging and 0.3 of shrinking), when the burst
    // replaces the charge. It then springs to 0.9, settles at its resting scale, and onDone
    // follows at 2.1 seconds.
    stamp.On(star).Wait(0.8f).Call([&star] { star.Show(); }).ScaleTo(0.75f, 0.3f).Call([this] {
        PlayOnce(Child(kBurst));
        SetShown(kCharge, false);
        PlaySound(SoundType::StarUp);
    });
    stamp.ScaleTo(0.9f, 0.2f).ScaleTo(kStarScale, 0.1f).Wait(0.7f);
    stamp.Call([this] { SetShown(kBurst, false); }).Call(std::move(onDone));
}

} // namespace posy

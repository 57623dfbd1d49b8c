/*
 * Takes a can from the pool, sets its animation going over a plot, and returns it after a fixed
 * time.
 */
#include "land/screens/plots/obj_land_water.h"

#include "runtime/anim/animator.h"
#include "runtime/anim/skeleton.h"
#include "runtime/anim/tween.h"

namespace posy {

ObjLandWater& ObjLandWater::TakeFor(const Object& plot) {
    constexpr Vec2 kAbovePlot{0, 70};
    // The can shares the plot's parent, so the plot's local position can be used for it as it is.
    auto& can = TakePooled<ObjLandWater>(*plot.Parent());
    can.Obj().SetPosition(plot.Position() + kAbovePlot);
    return can;
}

void ObjLandWater::PlayWaterAnim() {
    Play("a1", {-4, -245}, 3, {});
    Child<Animator>("").Play("LandWater");
    PlaySound(SoundType::action_water);
}

void ObjLandWater::PlayShakeAnim(Action onRemoved) {
    Play("a3", {-179, -224}, 1.5f, std::move(onRemoved));
}

void ObjLandWater::Play(std::string_view animation, Vec2 canPosition, float seconds, Action onRemoved) {
    // A pooled can may still show this from its last use.
    SetShown("ObjEffectShuiHua", false);
    Child("SkeletonWater").SetPosition(canPosition);
    Child<Skeleton>("SkeletonWater").Play(animation);
    Delay(*this, seconds, [this, onRemoved] {
        // Called before the return, after which the can may be taken for another plot.
        CallIfSet(onRemoved);
        ReturnToPool();
    });
}

} // namespace posy

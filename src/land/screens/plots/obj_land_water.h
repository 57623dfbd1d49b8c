#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// The watering can. It comes from the pool, plays once, and goes back.
class ObjLandWater : public Widget {
public:
    /// A can that hangs over `plot`.
    static ObjLandWater& TakeFor(const Object& plot);

    void PlayWaterAnim();
    /// Shakes an empty can, and calls `onRemoved` when it is gone.
    void PlayShakeAnim(Action onRemoved);

private:
    void Play(std::string_view animation, Vec2 canPosition, float seconds, Action onRemoved);
};

} // namespace posy

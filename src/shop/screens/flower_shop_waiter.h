#pragma once

#include "framework/ui/widget.h"

namespace posy {

class Skeleton;

/// Acts the making slot out: he walks to the work table, stands there under a bubble, and walks back at the end.
class FlowerShopWaiter : public Widget {
public:
    /// Puts him where the slot's state has him, without a walk.
    void SetSpots(Vec2 basePos, Vec2 makePos);

private:
    void Bind() override;
    void OnStartMakeVaseGoodCall();
    void OnVaseGoodCollectCall();

    void StandAt(Vec2 spot) const;
    Skeleton& Figure() const;
    /// At the work table, under a bubble that grows in over `growSeconds` and then pulses.
    void StandAtWork(float growSeconds) const;

    Vec2 m_pBasePos{0};
    Vec2 m_pMakePos{0};
};

} // namespace posy

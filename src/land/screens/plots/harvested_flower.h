#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// The flower with its "+N" that springs from a harvested plot and flies to the HUD's warehouse tag.
class HarvestedFlower : public Widget {
public:
    /// Starts after `delay`. One that is still under way starts over.
    void FlyToWareHouse(int flowerId, int count, float delay);

private:
    void Bind() override;
    void TakeOff();
    void ResetGetFlowerPos();

    Ref<Object> m_pPlot;
    Vec2 m_vGetFlowerBasePos{0};
};

} // namespace posy

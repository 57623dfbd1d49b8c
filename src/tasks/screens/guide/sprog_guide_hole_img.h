#pragma once

#include "framework/ui/widget.h"

#include <array>

namespace posy {

/// Darkens the screen but for a round hole, which closes in on its place with three rings.
class SprogGuideHoleImg : public Widget {
public:
    void SetCoverImgs(Object& first, Object& second, Object& third) { m_pCoverImgs = {first, second, third}; }
    void ShowHoleAnim(Vec2 size, Vec2 position);
    void HideHoleAnim();

private:
    std::array<Ref<Object>, 3> m_pCoverImgs;
};

} // namespace posy

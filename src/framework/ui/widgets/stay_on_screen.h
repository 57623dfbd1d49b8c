#pragma once

#include "runtime/scene/component.h"

namespace posy {

/// Slides a label of a scrolling map by up to half its size and the margin, so that it stays whole at the edge of the
/// screen for as long as the point that it names is on it, and fades it out before the edge would cut it. A text is
/// kept by its letters, not its box.
///
/// Layout: `true`, or `{ "margin": 24 }`.
class StayOnScreen : public Component {
public:
    void Configure(const Fields& settings) override;
    void OnLateUpdate() override;

private:
    float m_fMargin = 24;
    Vec2 m_vShift{0}; ///< In world units, from where the layout puts it.
};

} // namespace posy

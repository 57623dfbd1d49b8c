#pragma once

#include "framework/ui/widget.h"

#include <array>

namespace posy {

/// Shows a drag, over and over: an open hand that presses, moves and lets go.
class SprogGuideHandMove : public Widget {
public:
    /// The start, a point on the way, and the end, as world positions.
    using Route = std::array<Vec2, 3>;

    void ShowHandMoveAnim(const Route& route);
    void StopHandMoveAnim();
    const Route& GetRoute() const { return m_route; }

private:
    void ShowHands(bool open, bool pressing) const;

    Route m_route{};
};

/// The guide's pointer: a tapping hand, a hint in its place, or a drag. It stays on its target wherever that goes.
class SprogGuideHandTouchAnim : public Widget {
public:
    void ShowHandTouchGuide(Object& target);
    /// The same without the short pause before the hand appears.
    void ShowWeakGuide(Object& target);
    /// Puts a hint `distance` away from the target. Its arrow is at the 1 bottom, 2 top, 3 left or 4 right.
    void ShowHandTouchGuideWithInfo(std::string infoStr, int infoPosTag, float distance);
    void ShowHandMoveAnim(const SprogGuideHandMove::Route& route);
    void StopHandTouchGuide();

    void OnLateUpdate() override;

private:
    void Bind() override;
    void ShowAnim();

    Ref<Object> m_pTarget;
};

} // namespace posy

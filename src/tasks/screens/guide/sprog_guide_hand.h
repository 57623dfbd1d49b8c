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

/// The guide's pointer: a tapping hand, a hint in its place, or a drag.
class SprogGuideHandTouchAnim : public Widget {
public:
    /// Taps at a world position, after a short pause.
    void ShowHandTouchGuide(Vec2 worldPos);
    /// Taps on a target within `view`: the hand is drawn as a part of the view, so it moves with it, and whatever
    /// covers the view covers the hand too.
    void ShowWeakGuide(Object& view, const Object& target);
    /// Puts a hint beside `target`, a world rectangle, with its arrow's tip on the target's edge. The arrow is at the
    /// hint's 1 bottom, 2 top, 3 left or 4 right.
    void ShowHandTouchGuideWithInfo(std::string infoStr, int infoPosTag, const Rect& target);
    void ShowHandMoveAnim(const SprogGuideHandMove::Route& route);
    void StopHandTouchGuide();

private:
    void Bind() override;
    void ShowAnim();
    void StopWeakGuide();
    void PlayTap(float scaleX) const;

    Ref<Object> m_pSkeletonHandTouch;
    Ref<Object> m_pMideObj; ///< The weak hint's anchor within its view.
};

} // namespace posy

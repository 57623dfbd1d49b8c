#pragma once

#include "runtime/core/signal.h"
#include "runtime/scene/component.h"
#include "runtime/ui/pointer.h"

#include <optional>

namespace posy {

/// Lets a drag or the mouse wheel move a content object within its parent, the viewport (give that `"clip": true`).
/// Content smaller than the viewport rests at the start: the left and the top. A drag along an axis that the view
/// does not scroll goes to the nearest view above it that does.
///
/// Layout: `{ "content": "Viewport/Content", "axis": "vertical" | "horizontal" | "both",
/// "bounds": "elastic" | "clamped", "inertia": true }`; the first of each is the default.
class ScrollView : public Component, public DragHandler {
public:
    void Configure(const Fields& settings) override;
    void OnUpdate(float seconds) override;
    void OnDisabled() override;

    Object& Content() const { return *m_content; }
    Object& Viewport() const { return *m_content->Parent(); }

    /// A disabled view ends its drag, stops, and ignores the player. The game can still move it.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    bool IsDragging() const { return m_dragging; }
    /// Ends any coasting or gliding.
    void StopMovement();

    // Each of these setters acts at once, stays within the bounds and stops any movement.

    Vec2 ContentPosition() const { return m_content->Position(); }
    void SetContentPosition(Vec2 position);
    /// From (0, 0) at the left and top to (1, 1) at the right and bottom.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 fraction);
    void ScrollToStart() { SetNormalizedPosition(Vec2{0}); }
    void CenterOn(Vec2 worldPoint) { SetContentPosition(PositionCenteredOn(worldPoint)); }

    /// The nearest content position that is within the bounds.
    Vec2 Clamped(Vec2 position) const;
    /// The content position, within the bounds, that brings a point of the content to the middle of the viewport.
    Vec2 PositionCenteredOn(Vec2 worldPoint) const;
    /// Eases the content to a position. A drag takes over.
    void GlideTo(Vec2 position);

    bool WantsDrag() const override { return m_enabled; }
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    Signal<> dragBegan;
    Signal<> dragEnded;
    /// A listener takes the wheel over. It is told 1 for forward (right or down) and -1 for back.
    Signal<int> wheelTurned;
    /// Whenever the view has moved its content, for any reason.
    Signal<> moved;

private:
    /// The content positions at which it shows its start and its end.
    struct Travel {
        Vec2 start;
        Vec2 end;
    };

    Travel GetTravel() const;
    ScrollView* ViewFor(Vec2 direction);
    void Place(Vec2 position);
    void FinishDrag();
    void Glide(float seconds);
    void Coast(float seconds);

    Ref<Object> m_content;
    Vec2 m_axes{0, 1}; ///< 1 along each axis that scrolls.
    bool m_elastic = true;
    bool m_inertia = true;
    bool m_enabled = true;

    bool m_dragging = false;
    Ref<ScrollView> m_dragTaker; ///< The view that follows a drag which began on this one.
    Vec2 m_grabbedPoint{0};
    Vec2 m_grabbedPosition{0};
    Vec2 m_lastPosition{0};
    Vec2 m_velocity{0};
    std::optional<Vec2> m_goal;
};

} // namespace posy

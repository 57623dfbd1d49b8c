/*
 * Moves a content object inside its parent and keeps it within the travel that GetTravel works out
 * afresh from their sizes. A drag places the content directly while OnUpdate samples its speed.
 * After the drag, Coast carries on at that speed, unless a goal from GlideTo takes precedence. The
 * drag state lives in the view that moves, which may be further up the tree, and the pressed view
 * only remembers it in m_dragTaker.
 */
#include "runtime/ui/scroll_view.h"

#include "runtime/core/fields.h"

#include <algorithm>
#include <cmath>

namespace posy {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kOvershootFriction = 30;
constexpr float kSpring = 12;
constexpr float kVelocitySmoothing = 25;

constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.5f;
constexpr float kWheelStep = 160;
/// The furthest that a finger can pull the content past its end.
constexpr float kMaxStretch = 320;

/// The share of a distance or a speed that decays in `seconds`.
float Decayed(float rate, float seconds) {
    // Rate 12 over 1/60 s gives about 0.18. Two half steps decay as much as one whole step, so the
    // motion hardly depends on the frame rate.
    return 1 - std::exp(-rate * seconds);
}

} // namespace

void ScrollView::Configure(const Fields& settings) {
    m_content = Obj().Find(settings.Get<std::string>("content", "Viewport/Content"));
    if (!m_content)
        settings.Fail("content", "names no object");
    settings.Choose<Vec2>("axis", m_axes, {{"vertical", {0, 1}}, {"horizontal", {1, 0}}, {"both", {1, 1}}});
    settings.Choose("bounds", m_elastic, {{"elastic", true}, {"clamped", false}});
    settings("inertia", m_inertia);
    MakeTouchable(Obj());
}

void ScrollView::OnUpdate(float seconds) {
    if (m_dragging && seconds > 0) {
        // The exchange stores the present position and returns the previous one, so `step` is the
        // movement since the last update. At 1/60 s a new sample weighs about a third, which evens
        // out jerky input.
        const Vec2 step = ContentPosition() - std::exchange(m_lastPosition, ContentPosition());
        m_velocity = glm::mix(m_velocity, step / seconds, Decayed(kVelocitySmoothing, seconds));
    } else if (m_goal) {
        Glide(seconds);
    } else if (m_enabled) {
        Coast(seconds);
    }
}

void ScrollView::OnDisabled() {
    FinishDrag();
    // A glide cut short jumps to its goal instead of stopping halfway, and content pulled past its
    // end returns within the bounds.
    SetContentPosition(m_goal.value_or(ContentPosition()));
}

void ScrollView::SetEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) && !enabled)
        OnDisabled();
}

void ScrollView::StopMovement() {
    m_velocity = Vec2{0};
    m_goal.reset();
}

void ScrollView::SetContentPosition(Vec2 position) {
    StopMovement();
    position = Clamped(position);
    // A drag in progress goes on from the new place.
    m_grabbedPosition += position - ContentPosition();
    // Otherwise the next update of a drag would take this jump for the speed of the finger.
    m_lastPosition = position;
    Place(position);
}

Vec2 ScrollView::NormalizedPosition() const {
    const auto [start, end] = GetTravel();
    Vec2 fraction{0};
    for (int axis = 0; axis < 2; ++axis) {
        // An axis without travel keeps the fraction 0, which avoids a division by zero.
        if (end[axis] != start[axis])
            fraction[axis] = (ContentPosition()[axis] - start[axis]) / (end[axis] - start[axis]);
    }
    return fraction;
}

void ScrollView::SetNormalizedPosition(Vec2 fraction) {
    const auto [start, end] = GetTravel();
    SetContentPosition(glm::mix(start, end, fraction));
}

ScrollView::Travel ScrollView::GetTravel() const {
    const Rect view = Viewport().LocalRect();
    const Rect content = Affine::From(Vec2{0}, 0, m_content->Scale()) * m_content->LocalRect();
    // Zero where the content fits, so that start and end coincide. Content 900 high in a viewport
    // of 400 has a vertical excess of 500.
    const Vec2 excess = glm::max(content.Size() - view.Size(), 0.f) * m_axes;
    const Vec2 topLeft{0, 1};
    // Along an axis that does not scroll, the present position serves as both start and end, so
    // Clamped leaves it alone. As y points up, the end lies to the left of the start and above it.
    const Vec2 start = glm::mix(ContentPosition(), view.At(topLeft) - content.At(topLeft), m_axes);
    return {start, start + Vec2{-excess.x, excess.y}};
}

Vec2 ScrollView::Clamped(Vec2 position) const {
    const auto [start, end] = GetTravel();
    // The end has the smaller x, so the two corners must be sorted before they can serve as
    // limits.
    return glm::clamp(position, glm::min(start, end), glm::max(start, end));
}

Vec2 ScrollView::PositionCenteredOn(Vec2 worldPoint) const {
    return Clamped(ContentPosition() + Viewport().LocalRect().Center() - Viewport().ToLocal(worldPoint));
}

void ScrollView::GlideTo(Vec2 position) {
    m_velocity = Vec2{0};
    m_goal = Clamped(position);
}

ScrollView* ScrollView::ViewFor(Vec2 direction) {
    // A tie counts as vertical. If no view up the tree scrolls that way, this one takes the
    // movement itself.
    const int axis = std::abs(direction.x) > std::abs(direction.y) ? 0 : 1;
    for (const Object* object = &Obj(); object; object = object->Parent()) {
        if (auto* view = object->TryGet<ScrollView>(); view && view->m_enabled && view->m_axes[axis] != 0)
            return view;
    }
    return this;
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    m_velocity = Vec2{0};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    m_dragTaker = ViewFor(event.delta);
    ScrollView& view = *m_dragTaker;
    view.StopMovement();
    view.m_dragging = true;
    // Taking back `delta` grabs the point where the pointer was before this move, so OnDrag counts
    // the move as well.
    view.m_grabbedPoint = view.Viewport().ToLocal(event.position - event.delta);
    view.m_grabbedPosition = view.m_lastPosition = view.ContentPosition();
    view.dragBegan();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // The taker may have been disabled in the middle of the drag, which has already ended it.
    if (!m_dragTaker || !m_dragTaker->m_dragging)
        return;
    ScrollView& view = *m_dragTaker;
    const Vec2 pull = (view.Viewport().ToLocal(event.position) - view.m_grabbedPoint) * view.m_axes;
    const Vec2 inside = view.Clamped(view.m_grabbedPosition + pull);
    const Vec2 beyond = view.m_grabbedPosition + pull - inside;
    if (view.m_elastic) {
        // The pull starts at half the finger's distance and approaches kMaxStretch without
        // reaching it: 320 beyond the end shows as about 107.
        view.Place(inside + beyond / (2.f + glm::abs(beyond) / kMaxStretch));
    } else {
        view.m_grabbedPosition -= beyond; // So that it follows as soon as the finger turns back.
        view.Place(inside);
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (const Ref<ScrollView> view = std::exchange(m_dragTaker, nullptr))
        view->FinishDrag();
}

void ScrollView::FinishDrag() {
    // Disabling a view ends its drag before OnEndDrag arrives. The flag makes dragEnded fire once
    // for both.
    if (!std::exchange(m_dragging, false))
        return;
    if (!m_inertia)
        m_velocity = Vec2{0};
    dragEnded();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    ScrollView& view = *ViewFor(event.delta);
    if (view.m_dragging)
        return;
    // Most wheels turn only one way, so a view with one axis takes either. Forward is right or down.
    const float forward = event.delta.x - event.delta.y;
    // With a delta of (0, -1), a view with one axis gets (-1, 1), which moves vertical content up
    // by one step. Clamped drops the part along the other axis.
    const Vec2 notches = view.m_axes == Vec2{1} ? -event.delta : Vec2{-forward, forward};
    // Steps add to a goal already set, so quick turns of the wheel accumulate.
    if (!view.wheelTurned.HasListeners())
        view.GlideTo(view.m_goal.value_or(view.ContentPosition()) + notches * kWheelStep);
    else if (forward != 0)
        view.wheelTurned(forward > 0 ? 1 : -1);
}

void ScrollView::Place(Vec2 position) {
    if (position == ContentPosition())
        return;
    m_content->SetPosition(position);
    moved();
}

void ScrollView::Glide(float seconds) {
    // Clamped again, because the sizes may have changed since the goal was set.
    const Vec2 goal = Clamped(*m_goal);
    // Easing alone would only creep closer, so the last half unit is a jump, which also clears the
    // goal.
    if (glm::distance(goal, ContentPosition()) < kRestDistance)
        SetContentPosition(goal);
    else
        Place(glm::mix(ContentPosition(), goal, Decayed(kSpring, seconds)));
}

void ScrollView::Coast(float seconds) {
    Vec2 position = ContentPosition() + m_velocity * seconds;
    const Vec2 inside = Clamped(position);
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = position[axis] - inside[axis];
        m_velocity[axis] *= 1 - Decayed(beyond == 0 ? kFriction : kOvershootFriction, seconds);
        if (std::abs(m_velocity[axis]) < kRestSpeed)
            m_velocity[axis] = 0;
        // Elastic content eases back until it is within kRestDistance of the end and then snaps to
        // it. Clamped content goes there at once.
        const bool springs = m_elastic && std::abs(beyond) > kRestDistance;
        position[axis] = springs ? position[axis] - beyond * Decayed(kSpring, seconds) : inside[axis];
    }
    Place(position);
}

} // namespace posy

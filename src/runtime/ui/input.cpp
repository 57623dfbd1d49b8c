/*
 * Turns the host's queued touches into pointer, drag and focus events for scene objects. `Deliver`
 * replays the queue when a frame begins: `OnPress` records what was hit, `OnMove` may turn the
 * press into a drag, and `OnRelease` ends it, with a click if it still qualifies. What was hit,
 * pressed, hovered or dragged is remembered by `Ref` between events, as handlers may change the
 * tree.
 */
#include "runtime/ui/input.h"

#include "runtime/scene/stage.h"

#include <cmath>

namespace posy {
namespace {

/// How far a finger may slip and still be tapping.
constexpr float kDragThreshold = 20;

bool IsHit(const DrawOrder::Item& item, Vec2 position) {
    const HitShape shape = item.object->GetHitShape();
    // A transform scaled to zero has no inverse, so it is ruled out before the point is taken into
    // local space.
    if (shape == HitShape::None || item.transform.Determinant() == 0 || !item.clip.Contains(position))
        return false;
    const Rect rect = item.object->LocalRect();
    const Vec2 local = item.transform.Inverse() * position;
    if (shape == HitShape::Rect)
        return rect.Contains(local);
    // Measured in fractions of the size. In a 200 by 100 rectangle, a point (50, 25) off centre
    // gives 0.25 + 0.25 and lies just on the edge; (60, 25) gives 0.55 and misses.
    const Vec2 offset = glm::abs(local - rect.Center()) / rect.Size();
    return offset.x + offset.y <= 0.5f;
}

/// The nearest object at or above `object` that will take a drag.
Object* DraggableOf(Object* object) {
    // One test is enough, since `IsInputLocked` looks at every parent too.
    if (object && object->IsInputLocked())
        return nullptr;
    for (; object; object = object->Parent()) {
        if (const auto* handler = object->TryGet<DragHandler>(); handler && handler->WantsDrag())
            return object;
        if (object->IsRaised())
            break; // It has been lifted out of whatever would scroll.
    }
    return nullptr;
}

// Reaches only the first drag handler of the object, whereas `Send` calls each of its pointer
// handlers.
void SendDrag(const Object* object, void (DragHandler::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (auto* handler = object ? object->TryGet<DragHandler>() : nullptr)
        (handler->*hook)(event);
}

} // namespace

void Input::Install() {
    Stage::Inst().frameBegan.Add(*this, [this] { Deliver(); });
    Stage::Inst().frameEnded.Add(*this, [this] { m_backKey = false; });
}

void Input::Move(Vec2 position) {
    // Only neighbouring moves merge, so a move never slips past a press or release.
    if (!m_queue.empty() && m_queue.back().change == Change::Move)
        m_queue.pop_back();
    m_queue.push_back({Change::Move, position});
}

void Input::Scroll(Vec2 position, Vec2 notches) {
    PointerEvent event = EventAt(position);
    // Here the delta holds wheel notches, not the distance moved. The event skips the queue and
    // goes out at once.
    event.delta = notches;
    SendDrag(DraggableOf(event.hit.Get()), &DragHandler::OnScroll, event);
}

std::vector<Object*> Input::Raycast(Vec2 position) {
    std::vector<Object*> hits;
    const auto items = m_order.Collect(Stage::Inst().Root());
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (IsHit(*item, position))
            hits.push_back(item->object);
    }
    return hits;
}

Object* Input::HandlerOf(Object* hit) {
    if (hit && hit->IsInputLocked())
        return nullptr;
    while (hit && !hit->TryGet<PointerHandler>())
        hit = hit->Parent();
    return hit;
}

void Input::Send(Object* object, void (PointerHandler::*hook)(const PointerEvent&), const PointerEvent& event) {
    // A handler may hide its object or add another: all that were there at the start get the event, and only they.
    for (std::size_t i = 0, count = object ? object->Components().size() : 0; i < count; ++i) {
        if (auto* handler = dynamic_cast<PointerHandler*>(object->Components()[i].get()))
            (handler->*hook)(event);
    }
}

void Input::SetFocus(Ref<TextHandler> handler) {
    // The focus changes before the old handler hears of it, so `Focus` already gives the new one
    // inside `OnFocusLost`.
    if (const Ref<TextHandler> previous = std::exchange(m_focus, handler); previous && previous != handler)
        previous->OnFocusLost();
}

void Input::Deliver() {
    if (m_queue.empty() && m_down)
        OnMove(m_position); // Things also move under a finger that rests.
    // The queue is taken out first, so input queued by a handler waits for the next delivery. A
    // press while the finger is down is dropped, as are moves and releases while it is up.
    for (const auto& [change, position] : std::exchange(m_queue, {})) {
        if (change == Change::Press && !m_down)
            OnPress(position);
        else if (change == Change::Move && m_down)
            OnMove(position);
        else if (change != Change::Press && m_down)
            OnRelease(change == Change::Release);
    }
}

PointerEvent Input::EventAt(Vec2 position) {
    const std::vector<Object*> hits = Raycast(position);
    // The delta counts from `m_position`, so `OnMove` has to call this before it stores the new
    // position.
    return {position, position - m_position, hits.empty() ? nullptr : hits.front()};
}

void Input::Hover(Object* handler, const PointerEvent& event) {
    if (handler == m_hovered.Get())
        return;
    Send(std::exchange(m_hovered, handler).Get(), &PointerHandler::OnPointerExit, event);
    Send(handler, &PointerHandler::OnPointerEnter, event);
}

void Input::OnPress(Vec2 position) {
    m_down = true;
    m_position = m_pressPosition = position;
    const PointerEvent event = EventAt(position);
    m_pressHit = event.hit;
    m_pressed = HandlerOf(event.hit.Get());
    // The focus survives only a press that goes to the focused handler's own object.
    if (!m_pressed || m_pressed->TryGet<TextHandler>() != m_focus.Get())
        SetFocus(nullptr);
    pressed(event);
    SendDrag(DraggableOf(event.hit.Get()), &DragHandler::OnPotentialDrag, event);
    Hover(m_pressed.Get(), event);
    Send(m_pressed.Get(), &PointerHandler::OnPointerDown, event);
}

void Input::OnMove(Vec2 position) {
    PointerEvent event = EventAt(position);
    m_position = position;
    Hover(HandlerOf(event.hit.Get()), event);
    // Measured from the press, not the last move: a slip of (12, 16) is exactly 20 and still a
    // tap. `BeginDrag` clears `m_pressHit`, so this passes at most once per press.
    if (m_pressHit && glm::distance(position, m_pressPosition) > kDragThreshold) {
        // The first drag event covers the whole way from the press, so the dragged object catches
        // up with the finger.
        event.delta = position - m_pressPosition;
        BeginDrag(event);
    }
    SendDrag(m_dragged.Get(), &DragHandler::OnDrag, event);
}

void Input::BeginDrag(const PointerEvent& event) {
    m_dragged = DraggableOf(std::exchange(m_pressHit, nullptr).Get());
    // When another object takes the drag, the pressed one is let go now and gets no click. With
    // nothing to drag, the press stays and can still click.
    if (m_dragged && m_dragged != m_pressed)
        Send(std::exchange(m_pressed, nullptr).Get(), &PointerHandler::OnPointerUp, event);
    SendDrag(m_dragged.Get(), &DragHandler::OnBeginDrag, event);
}

void Input::OnRelease(bool mayClick) {
    m_down = false;
    const PointerEvent event = EventAt(m_position);
    Object* target = std::exchange(m_pressed, nullptr).Get();
    const Object* dragged = std::exchange(m_dragged, nullptr).Get();
    // Decided before `OnPointerUp` goes out, as its handler may change the tree. A click needs the
    // release to land on the same handler as the press.
    const bool clicks = mayClick && !dragged && target == HandlerOf(event.hit.Get());
    Send(target, &PointerHandler::OnPointerUp, event);
    if (clicks)
        Send(target, &PointerHandler::OnPointerClick, event);
    SendDrag(dragged, &DragHandler::OnEndDrag, event);
    Hover(nullptr, event);
    released(event);
}

} // namespace posy

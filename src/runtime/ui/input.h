#pragma once

#include "runtime/core/context.h"
#include "runtime/core/signal.h"
#include "runtime/scene/draw_order.h"
#include "runtime/ui/pointer.h"

#include <vector>

namespace posy {

/// The one finger, the back key and the keyboard. A host queues what happens; the next frame delivers it.
class Input : public Singleton<Input> {
public:
    /// Joins the frame loop.
    void Install();

    // For the host.

    void Press(Vec2 position) { m_queue.push_back({Change::Press, position}); }
    void Move(Vec2 position);
    void Release() { m_queue.push_back({Change::Release, Vec2{0}}); }
    /// Lifts the finger without a click, as when the window loses the focus.
    void Cancel() { m_queue.push_back({Change::Cancel, Vec2{0}}); }
    void Scroll(Vec2 position, Vec2 notches);
    void PressBackKey() { m_backKey = true; }

    // For the game.

    bool IsDown() const { return m_down; }
    /// Where the pointer is, or was last.
    Vec2 Position() const { return m_position; }
    /// True once for each press of the back key, and only in its frame.
    bool TakeBackKey() { return std::exchange(m_backKey, false); }

    /// The objects that a touch at a world position would hit, front first.
    std::vector<Object*> Raycast(Vec2 position);
    /// The object whose handlers would get a touch on `hit`, or null.
    static Object* HandlerOf(Object* hit);
    /// Calls a hook on every handler of `object`, such as `&PointerHandler::OnPointerClick`.
    static void Send(Object* object, void (PointerHandler::*hook)(const PointerEvent&), const PointerEvent& event);

    TextHandler* Focus() const { return m_focus.Get(); }
    void SetFocus(Ref<TextHandler> handler);

    /// Every press, before any object hears of it.
    Signal<const PointerEvent&> pressed;
    /// Every release, after the objects have heard of it.
    Signal<const PointerEvent&> released;

private:
    enum class Change { Press, Move, Release, Cancel };
    struct Queued {
        Change change;
        Vec2 position;
    };

    void Deliver();
    PointerEvent EventAt(Vec2 position);
    void Hover(Object* handler, const PointerEvent& event);
    void OnPress(Vec2 position);
    void OnMove(Vec2 position);
    void OnRelease(bool mayClick);
    void BeginDrag(const PointerEvent& event);

    std::vector<Queued> m_queue;
    DrawOrder m_order;
    Vec2 m_position{0};
    Vec2 m_pressPosition{0};
    Ref<Object> m_pressHit;
    Ref<Object> m_pressed;
    Ref<Object> m_hovered;
    Ref<Object> m_dragged;
    Ref<TextHandler> m_focus;
    bool m_down = false;
    bool m_backKey = false;
};

} // namespace posy

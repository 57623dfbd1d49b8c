/*
 * Relays pointer events: one component raises them as signals, the other sends them on to the
 * object beneath its own. In the second, the press stores its receiver in m_pPressed, and the
 * release and click that follow depend on it.
 */
#include "framework/ui/widgets/pointer_relays.h"

#include "runtime/ui/input.h"

namespace posy {

bool EventTriggerListener::WantsDrag() const {
    return m_bTouchEnabel && (onInitializePotentialDrag.HasListeners() || onBeginDrag.HasListeners() ||
                              onDrag.HasListeners() || onEndDrag.HasListeners() || onScroll.HasListeners());
}

void EventTriggerListener::Raise(const Signal<const PointerEvent&>& signal, const PointerEvent& event) const {
    if (m_bTouchEnabel)
        signal(event);
}

Object* PassMouseEvent::HandlerBeneath(Vec2 position) const {
    // The first hit that is neither the backdrop nor the object to pass by settles the result;
    // hits after it are not tried.
    for (Object* hit : Input::Inst().Raycast(position)) {
        if (hit != &Obj() && hit != m_pStopTouchObj.Get())
            return Input::HandlerOf(hit);
    }
    return nullptr;
}

void PassMouseEvent::OnPointerDown(const PointerEvent& event) {
    // The release goes to this object wherever the pointer is by then, but a click also needs it
    // to be beneath still.
    m_pPressed = m_bIsEnable ? HandlerBeneath(event.position) : nullptr;
    Input::Send(m_pPressed.Get(), &PointerHandler::OnPointerDown, event);
}

void PassMouseEvent::OnPointerUp(const PointerEvent& event) {
    Input::Send(m_pPressed.Get(), &PointerHandler::OnPointerUp, event); // Or it would keep its pressed look.
}

void PassMouseEvent::OnPointerClick(const PointerEvent& event) {
    // Whether to pass was settled at the press, since this very click may switch the backdrop off.
    if (m_pPressed.Get() == HandlerBeneath(event.position))
        Input::Send(m_pPressed.Get(), &PointerHandler::OnPointerClick, event);
}

} // namespace posy

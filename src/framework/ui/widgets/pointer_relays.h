#pragma once

#include "runtime/core/signal.h"
#include "runtime/scene/component.h"
#include "runtime/ui/pointer.h"

namespace posy {

/// Turns the pointer events of its object into signals, for a listener that is not on that object.
class EventTriggerListener : public Component, public PointerHandler, public DragHandler {
public:
    static EventTriggerListener& Get(Object& object) { return object.GetOrAdd<EventTriggerListener>(); }
    void SetTouchEnable(bool state) { m_bTouchEnabel = state; }

    void OnPointerEnter(const PointerEvent& event) override { Raise(onEnter, event); }
    void OnPointerDown(const PointerEvent& event) override { Raise(onDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(onUp, event); }
    void OnPointerClick(const PointerEvent& event) override { Raise(onClick, event); }
    void OnPointerExit(const PointerEvent& event) override { Raise(onExit, event); }

    /// Only while somebody listens for one: taking a drag cancels the click, and keeps it from a scroll view above.
    bool WantsDrag() const override;
    void OnPotentialDrag(const PointerEvent& event) override { Raise(onInitializePotentialDrag, event); }
    void OnBeginDrag(const PointerEvent& event) override { Raise(onBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Raise(onDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Raise(onEndDrag, event); }
    void OnScroll(const PointerEvent& event) override { Raise(onScroll, event); }

    Signal<const PointerEvent&> onEnter, onDown, onUp, onClick, onExit;
    Signal<const PointerEvent&> onInitializePotentialDrag, onBeginDrag, onDrag, onEndDrag, onScroll;

private:
    void Raise(const Signal<const PointerEvent&>& signal, const PointerEvent& event) const;

    bool m_bTouchEnabel = true;
};

/// On a backdrop: while enabled, it hands each press and click on to what lies beneath.
class PassMouseEvent : public Component, public PointerHandler {
public:
    void SetEnable(bool state) { m_bIsEnable = state; }
    bool IsEnable() const { return m_bIsEnable; }
    /// One more object to pass by.
    void SetStopTouchObj(Object& object) { m_pStopTouchObj = object; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Object* HandlerBeneath(Vec2 position) const;

    Ref<Object> m_pStopTouchObj;
    Ref<Object> m_pPressed;
    bool m_bIsEnable = false;
};

/// Tells when its object is hidden, or destroyed while shown.
class UIActiveListener : public Component {
public:
    void OnDisabled() override { disabled(); }

    Signal<> disabled;
};

} // namespace posy

#pragma once

#include "runtime/core/signal.h"
#include "runtime/scene/component.h"
#include "runtime/ui/pointer.h"

namespace posy {

/// Answers a tap on its object's rectangle (or other hit shape), or on anything touchable below it.
///
/// Layout: `"button": true`, or `{ "interactable": false }`.
class Button : public Component, public PointerHandler {
public:
    void Configure(const Fields& settings) override;
    void OnCreated() override { MakeTouchable(Obj()); }
    void OnPointerClick(const PointerEvent& event) override;

    /// A button that is not interactable ignores taps, but still keeps them from what lies beneath.
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool IsInteractable() const { return m_interactable; }

    Signal<> clicked;

private:
    bool m_interactable = true;
};

} // namespace posy

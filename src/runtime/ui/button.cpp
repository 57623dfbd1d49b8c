/*
 * Passes a click on as `clicked`, unless the button is not interactable or its object is
 * input-locked.
 */
#include "runtime/ui/button.h"

#include "runtime/core/fields.h"

namespace posy {

void Button::Configure(const Fields& settings) {
    settings("interactable", m_interactable);
    MakeTouchable(Obj());
}

void Button::OnPointerClick(const PointerEvent&) {
    if (m_interactable && !Obj().IsInputLocked())
        clicked();
}

} // namespace posy

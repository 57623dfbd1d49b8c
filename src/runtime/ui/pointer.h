#pragma once

#include "runtime/core/geometry.h"
#include "runtime/core/ref.h"

#include <string_view>

namespace posy {

class Object;

struct PointerEvent {
    Vec2 position{0}; ///< A world position.
    Vec2 delta{0};    ///< Since the last frame.
    Ref<Object> hit;  ///< The front-most object under the pointer.
};

/// Gives `object` a rectangular hit shape, unless it has a shape already.
void MakeTouchable(Object& object);

/// For components that answer touches. A press goes to every such component of the nearest object, at or above
/// the one hit, that has any.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// Enter comes before down. Enter and exit fire only while the pointer is pressed.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to the pressed object wherever the pointer now is.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After up, if the pointer is still on the pressed object and no drag took over.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// For components that follow a moving pointer. A drag goes to the nearest one that wants it, and cancels the click.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual bool WantsDrag() const { return true; }
    /// The pointer went down on or below this object; a drag may follow.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// The mouse wheel; `delta` is in notches.
    virtual void OnScroll(const PointerEvent&) {}
};

/// For the component that has the keyboard.
class TextHandler {
public:
    enum class Key { Backspace, Delete, Left, Right, Enter };

    virtual ~TextHandler() = default;
    virtual void OnText(std::string_view text) = 0;
    /// What an input method is putting together, not yet committed.
    virtual void OnComposition(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnFocusLost() = 0;
};

} // namespace posy

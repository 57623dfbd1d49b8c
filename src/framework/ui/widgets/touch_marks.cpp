/*
 * Takes a ripple from the pool at each press, moves it to the pointer and plays its clip.
 */
#include "framework/ui/widgets/touch_marks.h"

#include "runtime/anim/animator.h"
#include "runtime/ui/input.h"

namespace posy {

void TouchShowItemTemplate::Bind() {
    // The clip's own event ends the ripple, so without that event the mark would not return to the
    // pool from here.
    Child<Animator>("").OnEvent(*this, "RemoveImgTouchTagSelf", [this] { ReturnToPool(); });
}

void TouchShowItemTemplate::ShowAnim() const {
    Child<Animator>("").Play("TouchShowAnim");
}

void ObjTouchShow::Bind() {
    Input::Inst().pressed.Add(*this, [this](const PointerEvent& event) {
        const auto& mark = TakePooled<TouchShowItemTemplate>(Obj());
        mark.Obj().SetWorldPosition(event.position);
        mark.ShowAnim();
    });
}

} // namespace posy

#pragma once

#include "runtime/anim/tween.h"

namespace posy {

/// Floats a hint from `restY` up by `height`, down as far below and back, half a second for each leg, evenly and
/// without end. It starts from its rest.
inline void StartHintBob(Object& hint, float restY, float height) {
    KillTweens(hint);
    hint.SetPosition({hint.Position().x, restY});
    Tween bob = Animate(hint);
    for (const float y : {restY + height, restY, restY - height, restY})
        bob.MoveYTo(y, 0.5f, Ease::Linear);
    bob.Loop();
}

} // namespace posy

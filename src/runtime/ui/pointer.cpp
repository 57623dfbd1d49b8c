/*
 * Lets a component make its object touchable without replacing a shape already set.
 */
#include "runtime/ui/pointer.h"

#include "runtime/scene/object.h"

namespace posy {

void MakeTouchable(Object& object) {
    if (object.GetHitShape() == HitShape::None)
        object.SetHitShape(HitShape::Rect);
}

} // namespace posy

/*
 * Registers three component classes with the shared Layouts instance, each under the key by which
 * a layout asks for it.
 */
#include "runtime/anim/components.h"

#include "runtime/anim/animator.h"
#include "runtime/anim/particles.h"
#include "runtime/anim/skeleton.h"
#include "runtime/scene/layout.h"

namespace posy {

void RegisterAnimComponents() {
    Layouts& layouts = Layouts::Inst();
    layouts.RegisterAs<Animator>("animator");
    layouts.RegisterAs<Skeleton>("skeleton");
    layouts.RegisterAs<Particles>("particles");
}

} // namespace posy

#pragma once

#include "runtime/anim/animator.h"

namespace posy {

/// Plays a clip, and calls `then` at its event of that name. This replaces what an earlier call was waiting for.
inline void PlayClipThen(const Object& object, std::string_view clip, std::string event, Action then) {
    auto& animator = object.Get<Animator>();
    animator.event.Remove(animator);
    animator.OnEvent(animator, std::move(event), std::move(then));
    animator.Play(clip);
}

/// Shows a particle effect, and those below it, from the beginning.
inline void RestartEffect(Object& effect) {
    effect.Hide();
    effect.Show();
}

} // namespace posy

#pragma once

#include "runtime/anim/animator.h"

namespace posy {

/// Plays a clip that has one event, and calls `then` at it. This replaces what an earlier call was waiting for.
inline void PlayClipThen(const Object& object, std::string_view clip, Action then) {
    auto& animator = object.Get<Animator>();
    animator.event.Remove(animator);
    animator.event.Add(animator, [then = std::move(then)](const std::string&) { then(); });
    animator.Play(clip);
}

/// Shows a particle effect, and those below it, from the beginning.
inline void RestartEffect(Object& effect) {
    effect.Hide();
    effect.Show();
}

} // namespace posy

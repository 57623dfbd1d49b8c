#pragma once

#include "runtime/core/context.h"
#include "runtime/core/signal.h"

#include <string>

namespace posy {

/// Carries toasts from whoever has something to say to the scene's toast layer.
struct Toasts : Singleton<Toasts> {
    Signal<const std::string&> requested;
};

/// Floats a line of text up the screen. With no toast layer in the scene, nothing happens.
inline void ShowToast(const std::string& text) {
    Toasts::Inst().requested(text);
}

} // namespace posy

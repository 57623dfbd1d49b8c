#pragma once

#include "runtime/anim/tween.h"
#include "runtime/core/random.h"
#include "runtime/scene/component.h"

namespace posy {

/// Makes a star grow and vanish once a second while it is shown, out of step with its neighbours.
class StarWink : public Component {
public:
    void OnEnabled() override {
        // The first growth takes a whole number of hundredths of a second, from none to 99, and starts from the
        // scale that the star has: the one it had when it last went out of sight, or its layout's.
        Schedule(*this).On(Obj()).ScaleTo(1, static_cast<float>(RandomRange(0, 100)) * 0.01f).Call([this] {
            Schedule(*this).On(Obj()).ScaleTo(0, 0.5f).ScaleTo(1, 0.5f).Loop();
        });
    }
    void OnDisabled() override { KillTweens(*this); }
};

} // namespace posy

#pragma once

#include "runtime/scene/graphic.h"

#include <vector>

namespace posy {

struct Sprite;

/// Draws nothing, but has the atlas pages of some pictures loaded, one in each frame after its first. A loading screen
/// uses it, so that play does not stall when they first show.
///
/// Layout: `"preload": ["tree", "vase_clay"]`.
class Preload : public Graphic {
public:
    void Configure(const Fields& settings) override;
    void Draw(Painter& painter, const Affine& transform, Color tint) override;

private:
    std::vector<const Sprite*> m_waiting;
    bool m_wasDrawn = false;
};

} // namespace posy

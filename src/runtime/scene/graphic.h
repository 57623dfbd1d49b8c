#pragma once

#include "runtime/scene/component.h"

namespace posy {

class Painter;

/// A component that draws: a picture, a text, a skeleton or particles.
class Graphic : public Component {
public:
    /// `transform` leads from the object to the screen; `tint` is this colour with the alpha of the objects above.
    virtual void Draw(Painter& painter, const Affine& transform, Color tint) = 0;

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

private:
    Color m_color;
};

} // namespace posy

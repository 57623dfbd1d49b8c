#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// Who stands on one side of a story's line, and with what face.
struct PlotRole {
    int npcId = 0;
    int emoTag = 0;
};

/// One side of the story form: a character's picture, and the name plate that goes with it.
class PlotPortrait : public Widget {
public:
    /// How long it takes to leave, and to enter at any line but a story's first.
    static constexpr float kSlideSeconds = 0.2f;

    void SetNamePlate(Object& plate) { m_pNamePlate = plate; }

    /// Empties this side at once.
    void Clear();
    /// Slides out whoever is not `next`. Each of these two answers whether something moves.
    bool MakeWayFor(PlotRole next);
    /// Slides the character in, unless this side is taken.
    bool Enter(PlotRole role, float seconds);
    /// Puts on the line's face, and lights up a speaker.
    void Perform(PlotRole role, bool speaks);

private:
    void Bind() override { m_pNpcResPos = Obj().Position(); }
    Vec2 WingPosition() const;

    Ref<Object> m_pNamePlate;
    Vec2 m_pNpcResPos{0};
    int m_nNpcId = 0;
};

} // namespace posy

#pragma once

#include "framework/ui/widget.h"
#include "runtime/anim/tween.h"
#include "tasks/rules/features/system_type.h"

namespace posy {

/// The content of the map: it opens the buildings' forms, and is the camera. All positions are world positions.
class LandSceneBuildings : public Widget {
public:
    struct Pan {
        Vec2 shift;
        float seconds;
    };

    /// Starts a pan that brings a point as near to the centre of the screen as the edges of the map allow.
    Pan MoveObjToCenter(Vec2 position) { return MoveBy(ShiftToCenter(position)); }
    /// The shift that brings a point as near to the centre of the screen as the edges of the map allow.
    Vec2 ShiftToCenter(Vec2 position) const;
    /// Starts a pan by `shift`, as far as the edges of the map allow.
    Pan MoveBy(Vec2 shift);
    /// The shifts that the edges of the map allow, from the farthest left and down to the farthest right and up.
    Rect Reach() const;
    /// One frame of scrolling for a seed that is dragged near an edge of the screen. Returns where to draw the seed.
    Vec2 JudgeSelSeedMove(Vec2 pointer, float seconds);

    /// What to pan to for a feature, or null if it has no building.
    Object* GetBuildOf(SystemTypeEnum feature) const;

private:
    void Bind() override;
    Vec2 LimitShift(Vec2 shift) const;
    void StopMoving();

    Tween m_pPan;
};

} // namespace posy

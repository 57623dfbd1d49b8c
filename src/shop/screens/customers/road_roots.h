#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// Keeps the roads and their customers alive between scenes. The first one stays; those of later scenes go.
class ObjRoadNpcBase : public Widget {
    void Bind() override;
};

/// The place of the roads on the map. It borrows them for as long as the land scene lasts.
class ObjLandNpcRoadBase : public Widget {
public:
    void OnDestroyed() override;

private:
    void Bind() override;
};

} // namespace posy

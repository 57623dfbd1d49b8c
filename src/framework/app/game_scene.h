#pragma once

#include "runtime/core/geometry.h"

namespace posy {

enum class GameSceneTag {
    None = 0,
    StartLoad = 1,
    Home = 2,
    Load = 3,
    Land = 4,
    FlowerShop = 5,
    DressUp = 6,
    ModelFindMap = 7, ///< The island of places that the teams explore.
};

/// The controller of a gameplay scene.
class IDBaseSceneFunc {
public:
    virtual ~IDBaseSceneFunc() = default;
    virtual void GoToOtherScene(GameSceneTag tag) = 0;
    virtual void SetSceneTouchEnable(bool state) = 0;
    /// Pans a world position of the map to the centre of the screen. Returns the seconds that this takes.
    virtual float ShowCenterPos(Vec2 position) = 0;
};

} // namespace posy

#pragma once

#include "framework/app/game_scene.h"
#include "framework/ui/widget.h"

namespace posy {

class ModelMapPlaceTemplate;

/// The island of sixteen places, which two teams explore. Nothing in the game leads here yet; its exit leads to the
/// garden.
class ModelFindMapScene : public Widget, public IDBaseSceneFunc {
public:
    void GoToOtherScene(GameSceneTag tag) override;
    void SetSceneTouchEnable(bool state) override { SetShown("CanvasUI/ImgStopTouch", !state); }
    float ShowCenterPos(Vec2) override { return 0; }

    ModelMapPlaceTemplate& GetMapPlaceTransByMapPlaceId(int placeId) const;

    void OnStarted() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;

private:
    void Bind() override;
    void RefreshContentPos() const;
};

} // namespace posy

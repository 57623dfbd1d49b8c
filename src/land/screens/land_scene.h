#pragma once

#include "framework/app/game_scene.h"
#include "framework/ui/widget.h"
#include "tasks/rules/features/system_type.h"

namespace posy {

/// The game's main screen: the map, the HUD and every form. Each of those binds and registers itself; this starts
/// them, raises the curtain, and brings back the popups, the story and the guide step that were pending.
class LandScene : public Widget, public IDBaseSceneFunc {
public:
    void GoToOtherScene(GameSceneTag tag) override;
    void SetSceneTouchEnable(bool state) override;
    float ShowCenterPos(Vec2 position) override;

    /// Pans to the building of a feature with the touches off, then calls `after`. False if it has no building.
    bool ShowBuild(SystemTypeEnum feature, Action after);

    void OnStarted() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;

private:
    void Bind() override;
    void RevealInStages();
    static void OnFirstOpenGameCall();
    static void AfterLoadEffectShow();
};

} // namespace posy

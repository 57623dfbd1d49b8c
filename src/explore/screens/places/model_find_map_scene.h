#pragma once

#include "framework/app/game_scene.h"
#include "framework/ui/widget.h"

namespace posy {

class ModelMapFindTeamTimer;
class ObjModelMapBg;
class ObjModelMapFindingTip;
class ObjModelMapLockTip;
class ObjModelMapPlaceUnlockTip;
class ObjModelMapReward;
class ObjModelMapSelTeamToFind;
class ObjModelMapUnlockTeamTip;
struct ExploreseedData;

/// The island of sixteen places, which two teams explore. It is reached from the garden's jetty, and its exit leads
/// back there. Its panels meet through it.
class ModelFindMapScene : public Widget, public IDBaseSceneFunc {
public:
    void GoToOtherScene(GameSceneTag tag) override;
    void SetSceneTouchEnable(bool state) override { SetShown("CanvasUI/ImgStopTouch", !state); }
    float ShowCenterPos(Vec2) override { return 0; }

    void ShowLockTip(const ExploreseedData& place) const;
    void ShowSceneUnlcokMapPlaceTip() const;
    void ShowSelTeamToFind(const ExploreseedData& place) const;
    /// `onBought` runs at the purchase, and `afterClosed` when the tip has gone after it.
    void ShowUnlockTeamTip(ModelMapFindTeamTimer& team, Action onBought, Action afterClosed) const;
    void ShowTeamFindingTip(ModelMapFindTeamTimer& team) const;
    /// The card that welcomes a bought team.
    void ShowGetTeamReward(Action afterClosed) const;
    /// The card of what a run found. The team has already paid it.
    void ShowTeamReward(const ExploreseedData& place) const;

    void OnStarted() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;

private:
    void Bind() override;
    void FindPanels();

    Ref<ObjModelMapBg> m_pObjModelMapBg;
    Ref<ObjModelMapPlaceUnlockTip> m_pObjModelMapPlaceUnlockTip;
    Ref<ObjModelMapSelTeamToFind> m_pObjModelMapSelTeamToFind;
    Ref<ObjModelMapUnlockTeamTip> m_pObjModelMapUnlockTeamTip;
    Ref<ObjModelMapFindingTip> m_pObjModelMapFindingTip;
    Ref<ObjModelMapReward> m_pObjModelMapReward;
    Ref<ObjModelMapLockTip> m_pObjModelMapLockTip;
};

} // namespace posy

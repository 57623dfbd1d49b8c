#pragma once

#include "framework/ui/widget.h"

#include <vector>

namespace posy {

class ModelFindMapScene;
class ModelMapFindTeamTimer;
class ModelMapPlaceTemplate;
class ObjModelFindTeamTemplate;
struct ExploreseedData;

/// The scrolling island: its places, the teams' tents and the waves. What the places and tents open goes through the
/// scene.
class ObjModelMapBg : public Widget {
public:
    void SetParentScene(ModelFindMapScene& scene);
    /// Pitches the tents, draws the places and turns the island towards what matters most.
    void RefreshOnStart();
    ModelMapPlaceTemplate& GetMapPlaceTransByMapPlaceId(int placeId) const;

    // For the places and tents.
    void ShowLockTip(const ExploreseedData& place) const;
    void ShowSelTeamTip(const ModelMapPlaceTemplate& place) const;
    void ShowSceneUnlcokMapPlaceTip() const;
    void ShowTeamFindingTip(ModelMapFindTeamTimer& team) const;
    void ShowTeamReward(const ExploreseedData& place) const;
    void SetSceneTouchEnabel(bool touchState) const;

private:
    void Bind() override;
    void RefreshContentPos() const;

    Ref<ModelFindMapScene> m_pParentScene;
    std::vector<Ref<ModelMapPlaceTemplate>> m_pMapPlaceArr;
    std::vector<Ref<ObjModelFindTeamTemplate>> m_pTeams;
};

} // namespace posy

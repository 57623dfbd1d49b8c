#pragma once

#include "explore/rules/model_map_find_team_timer.h"
#include "explore/screens/places/map_panel.h"

#include <array>

namespace posy {

class ModelFindMapScene;
struct ExploreseedData;

/// The card of one team in the selection panel.
class ObjModelFindTeamSel : public Widget {
public:
    /// Shown only while the team is at home, or not yet bought.
    void RefreshTeamShow(const ModelMapFindTeamTimer& team, bool isSelected) const;
};

/// Shows a place, its flowers and its price, and sends a team there.
class ObjModelMapSelTeamToFind : public MapPanel {
public:
    ObjModelMapSelTeamToFind() : MapPanel("ObjModelMapSelTeamToFind", "SelTeamToFind") {}
    /// Where a team for sale is sold and welcomed.
    void SetParentScene(ModelFindMapScene& scene);
    void ShowObj(const ExploreseedData& place);

private:
    void Bind() override;
    void RefreshFlowers() const;
    void RefreshUIShow() override;
    void OnTeamClick(ModelMapFindTeamTimer& team);
    void OnBtnToFindClick();

    Ref<ModelFindMapScene> m_pParentScene;
    std::array<Ref<ObjModelFindTeamSel>, ModelMapFindTeamTimer::kTeamCount> m_pSelTeams;
    const ExploreseedData* m_pPlace = nullptr;
    Ref<ModelMapFindTeamTimer> m_pSelectedTeam;
};

} // namespace posy

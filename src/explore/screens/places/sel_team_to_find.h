#pragma once

#include "explore/screens/places/map_panel.h"

#include <array>

namespace posy {

class ModelMapFindTeamTimer;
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
    void ShowObj(const ExploreseedData& place);

private:
    void Bind() override;
    void RefreshFlowers() const;
    void RefreshUIShow() override;
    void OnTeamClick(ModelMapFindTeamTimer& team);
    void OnBtnToFindClick();

    std::array<Ref<ObjModelFindTeamSel>, 2> m_pSelTeams;
    const ExploreseedData* m_pPlace = nullptr;
    Ref<ModelMapFindTeamTimer> m_pSelectedTeam;
};

} // namespace posy

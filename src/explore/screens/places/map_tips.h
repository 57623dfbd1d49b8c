#pragma once

#include "explore/screens/places/map_panel.h"

namespace posy {

class ModelMapFindTeamTimer;
struct ExploreseedData;

/// Says at which level a place opens.
class ObjModelMapLockTip : public MapPanel {
public:
    ObjModelMapLockTip() : MapPanel("ObjModelMapLockTip", "ObjModelMapLockTip", SoundType::None) {}
    void ShowObjModelMapLockTip(const ExploreseedData& place);

private:
    void Bind() override;
};

/// The great padlock that springs open when a place does.
class ObjModelMapPlaceUnlockTip : public Widget {
public:
    void ShowUnlockMapPlace();

private:
    void Bind() override;
};

/// Sells the second team.
class ObjModelMapUnlockTeamTip : public MapPanel {
public:
    ObjModelMapUnlockTeamTip() : MapPanel("ObjModelMapUnlockTeamTip", "UnlockTeam") {}
    /// `onBought` runs at the purchase, and `afterClosed` when the tip has gone after it.
    void ShowObj(ModelMapFindTeamTimer& team, Action onBought, Action afterClosed);

private:
    void Bind() override;
    void OnBtnBuyClick();

    Ref<ModelMapFindTeamTimer> m_pTeam;
    Action f_OnTeamUnlockCallFunc;
    Action f_AfterBoughtCallFunc;
};

/// Finishes a run at once, for diamonds.
class ObjModelMapFindingTip : public MapPanel {
public:
    ObjModelMapFindingTip() : MapPanel("ObjModelMapFindingTip", "FindingTip") {}
    void ShowObj(ModelMapFindTeamTimer& team);

private:
    void Bind() override;
    void OnBtnTimeUpClick();

    Ref<ModelMapFindTeamTimer> m_pTeam;
};

} // namespace posy

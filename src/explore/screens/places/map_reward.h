#pragma once

#include "explore/screens/places/map_panel.h"

namespace posy {

struct ExploreseedData;

/// The card that turns over to show what a team found, or the team that was just bought. It pays nothing.
class ObjModelMapReward : public MapPanel {
public:
    ObjModelMapReward() : MapPanel("ObjModelMapReward", "ModelFindReward", SoundType::None) {}

    void ShowGetTeamReward(Action afterClosed);
    void ShowPlaceReward(const ExploreseedData& place);

private:
    void Bind() override;
    void ShowCard(std::string_view face, Action onConfirm);
    void ShowCurrency(const std::string& face, std::string_view mark, std::string_view count, int itemId, int amount);
    void PlayOpenAnim(Action done) override;
    void TurnCard(Action done);
    void AfterShowAnim() override { SetButtonEnabled("ObjContent/BtnConfirm", true); }
    void OnBackKey() override { Confirm(); }
    void Confirm() { CallIfSet(std::exchange(f_OnConfirm, {})); }

    Action f_OnConfirm;
};

} // namespace posy

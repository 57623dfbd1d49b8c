#pragma once

#include "framework/ui/standard_form.h"

#include <vector>

namespace posy {

struct PlayerLvUpData;

/// Celebrates one level and shows what it paid. The parameter is the old and the new level, as "4_5".
class PlayerLvUpTipForm : public StandardForm {
public:
    PlayerLvUpTipForm() : StandardForm(FormNames::FormName_PlayerLvUpTipForm, {.sound = SoundType::Levelup_wings}) {}

private:
    void Bind() override { CloseOnClick("BtnFormClose"); }
    void OnShow(const std::string& paraStr) override;
    void PlayOpenAnim(Action done) override;
    void AfterShowAnim() override { SetReadyToClose(true); }
    void PlayCloseAnim(Action done) override;

    void RefreshRewardData(const PlayerLvUpData& level);
    void SetLevelShown(bool shown) const;
    void SetReadyToClose(bool ready) const;
    Object& RewardIcon(std::size_t index) const;

    std::vector<int> m_shownItemIds;
};

} // namespace posy

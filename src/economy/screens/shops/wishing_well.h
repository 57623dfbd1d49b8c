#pragma once

#include "framework/ui/standard_form.h"

namespace posy {

/// Shows the energy that the wishing well has gathered, and hands it over. Its other two tabs are not open.
class TheviFountainForm : public StandardForm {
public:
    TheviFountainForm() : StandardForm(FormNames::FormName_TreviFountainForm, {.backKey = false}) {}

private:
    void Bind() override;
    void RefreshUIShow() override;
    void AfterShowAnim() override;
    void RefreshCountdown(int lastTime) const;
    void OnBtnGetClick();
};

/// The well on the map, with a floating tag while there is energy to collect.
class BuildTrevifountain : public Widget {
    void Bind() override;
    void OnWanliWellDataChangeCall();

    float m_fTagRestY = 0;
    bool m_bIsTagBobbing = false;
};

} // namespace posy

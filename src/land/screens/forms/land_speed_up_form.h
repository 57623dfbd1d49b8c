#pragma once

#include "land/screens/forms/plot_popup.h"

namespace posy {

/// Over a regrowing plot: its time and harvests left, two ways to ripen it now, and a spade.
class LandSpeedUpForm : public PlotPopup {
public:
    LandSpeedUpForm() : PlotPopup(FormNames::FormName_LandSpeedUpForm, "ObjSpeedUpBtns") {}

private:
    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void RefreshUIShow() override;
    void RefreshLastTime(int lastTime) const;
    void RefreshPropCount() const;

    void OnBtnSpeedUpClick();
    void OnBtnVideoSpeedUpClick();
    void OnVideoWatched();
    void OnBtnWipeOutClick();
};

} // namespace posy

#pragma once

#include "land/screens/forms/plot_popup.h"

namespace posy {

/// The scissors over a ripe plot. One tap on them harvests every ripe plot.
class LandHarvestForm : public PlotPopup {
public:
    LandHarvestForm() : PlotPopup(FormNames::FormName_LandHarvestForm, "ObjHarvestBtns", SoundType::None) {}

    static void ShowAt(Vec2 worldPosition);

private:
    void Bind() override;
    /// The parameter is "x_y", in thousandths of a world unit.
    void OnShow(const std::string& paraStr) override;
    void PlayOpenAnim(Action done) override;
    void PlayCloseAnim(Action done) override { done(); }
    void OnHarvestBtnClick();

    Action m_onOpened;
};

} // namespace posy

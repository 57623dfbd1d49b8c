#pragma once

#include "framework/ui/standard_form.h"
#include "runtime/anim/tween.h"

namespace posy {

/// A form that floats over a plot without dimming the map. A tap beside its panel closes it, and also acts on
/// whatever was tapped. Its layout starts from "Land/PlotPopup".
class PlotPopup : public StandardForm {
protected:
    PlotPopup(std::string_view formName, std::string_view panel, SoundType sound = SoundType::tankuang_pop)
        : StandardForm(formName, {.sound = sound}), m_sPanel(panel) {}

    void Bind() override;
    /// Pans to `m_nSelLandId`, then lets the panel grow out of it.
    void PlayOpenAnim(Action done) override;
    void AfterShowAnim() override { SetBlocking(false); }
    void OnHide() override { SetBlocking(true); }
    void PlayCloseAnim(Action done) override;

    Object& Panel() const { return Child(m_sPanel); }
    /// Pans the map by `shift`, or by as little more or less up or down as lets each part of the HUD lie wholly under
    /// the panel over the plot at `plot`, or clear of it. The panel, folded at `plot`, moves with the map.
    Tween PanClearOfTheHud(Vec2 plot, Vec2 shift) const;
    void ShrinkPanel(float scale, Action done) const;
    /// While it blocks, no touch reaches the panel or the map.
    void SetBlocking(bool blocking) const;

    int m_nSelLandId = 0;
    /// A closed panel is a speck over its plot.
    static constexpr float kFoldedScale = 0.01f;

private:
    std::string_view m_sPanel;
};

/// The plot id with which a form's parameter starts; 0 if there is none.
int ParseLandId(const std::string& paraStr);

} // namespace posy

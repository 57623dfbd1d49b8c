#pragma once

#include "framework/ui/form_names.h"
#include "framework/ui/pooled_list.h"
#include "framework/ui/standard_form.h"

namespace posy {

/// A flower's card in the manual.
class CultiManualItemTemplate : public Widget {
public:
    void InitData(int flowerId, Action onClick);

private:
    void Bind() override;

    Action m_onClick;
    float m_fHintRestY = 0;
};

/// Lists the flowers by quality, and leads to their star-up form. The parameter is the quality, "_", and a flower
/// to scroll to or 0.
class CultivateManualForm : public StandardForm {
public:
    CultivateManualForm() : StandardForm(FormNames::FormName_CultivateManualForm) {}

private:
    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void ShowTab(int quality);
    void ScrollTo(int flowerId) const;

    PooledList<CultiManualItemTemplate> m_pSeedItmeArr;
};

/// The manual's button on the HUD, with a hint while some flower can gain a star.
class MenuBtnCultivateManual : public Widget {
    void Bind() override;
    void Refresh() const;
};

} // namespace posy

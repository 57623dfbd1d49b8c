#pragma once

#include "framework/ui/standard_form.h"
#include "tasks/rules/features/system_type.h"

namespace posy {

/// Announces a feature that has become due. A tap opens the feature, and the map pans to its building.
class SystemOpenAnimForm : public StandardForm {
public:
    SystemOpenAnimForm()
        : StandardForm(FormNames::FormName_SystemOpenAnimForm, {.backKey = false, .sound = SoundType::None}) {}

private:
    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void RefreshUIShow() override;
    void PlayOpenAnim(Action done) override;
    void AfterShowAnim() override;
    void PlayCloseAnim(Action done) override;

    SystemTypeEnum m_pShowSystemType = SystemTypeEnum::None;
    /// The feature is announced, and opens when the form closes. Any other opens at once, behind the bare blocker.
    bool m_bShouldOpenSystem = false;
};

} // namespace posy

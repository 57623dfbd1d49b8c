#pragma once

#include "framework/ui/standard_form.h"
#include "tasks/rules/features/system_type.h"

namespace posy {

/// Announces a feature that has become due. A tap opens the feature, and the map pans to its building.
class SystemOpenAnimForm : public StandardForm {
public:
    SystemOpenAnimForm()
        : StandardForm(FormNames::FormName_SystemOpenAnimForm, {.backKey = false, .sound = SoundType::SystemOpen}) {}

private:
    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void RefreshUIShow() override;
    void AfterShowAnim() override;
    void PlayCloseAnim(Action done) override;

    SystemTypeEnum m_pShowSystemType = SystemTypeEnum::None;
};

} // namespace posy

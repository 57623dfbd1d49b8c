#pragma once

#include "framework/ui/form_names.h"
#include "framework/ui/standard_form.h"

namespace posy {

/// Sells the pen that the parameter names, and always leads back to the greenhouse.
class CultivateUnlockPenForm : public StandardForm {
public:
    CultivateUnlockPenForm() : StandardForm(FormNames::FormName_CultivateUnlockPenForm) {}

private:
    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void AfterHideAnim() override;

    int m_nLockPenIndex = 0;
    bool m_bIsUnlock = false;
};

} // namespace posy

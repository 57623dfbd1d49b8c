#pragma once

#include "framework/ui/standard_form.h"

namespace posy {

/// Lists what the next locked plot asks for, and opens it for its price.
class UnlockLandForm : public StandardForm {
public:
    UnlockLandForm() : StandardForm(FormNames::FormName_UnlockLandForm) {}

private:
    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void RefreshUIShow() override;
    void AfterHideAnim() override;
    void OnBtnUnlockClick();

    int m_nLandId = 0;
    int m_nCostGoldNum = 0;
    bool m_bHasUnlocked = false;
};

} // namespace posy

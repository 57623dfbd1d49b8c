#pragma once

#include "framework/ui/standard_form.h"

namespace posy {

class TaskItemClass;

/// What the market truck has come for, or how long it will be away.
class MarketOrderForm : public StandardForm {
public:
    MarketOrderForm() : StandardForm(FormNames::FormName_MarketOrderForm) {}

private:
    void Bind() override;
    void OnShow(const std::string&) override { m_bSubmitted = false; }
    void RefreshUIShow() override;
    void AfterHideAnim() override;
    void ShowOrder(const TaskItemClass& order) const;
    void OnBtnSubmitClick();

    /// The form goes on showing a submitted order while it closes.
    bool m_bSubmitted = false;
};

} // namespace posy

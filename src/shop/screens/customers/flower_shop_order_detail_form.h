#pragma once

#include "framework/ui/standard_form.h"

namespace posy {

class LandRoadNpcTemplate;

/// The order of the customer whose bubble was tapped: deliver it, go and make it, or turn the customer away.
class FlowerShopOrderDetailForm : public StandardForm {
public:
    FlowerShopOrderDetailForm() : StandardForm(FormNames::FormName_FlowerShopOrderDetailForm) {}

private:
    /// What happens once the form has closed.
    enum class Outcome { None, Make, TurnedAway, Delivered };

    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void RefreshUIShow() override;
    void OnBackKey() override;
    void AfterHideAnim() override;

    void CloseWith(Outcome outcome);
    void Submit();

    Ref<LandRoadNpcTemplate> m_pCustomer;
    Outcome m_eOutcome = Outcome::None;
};

} // namespace posy

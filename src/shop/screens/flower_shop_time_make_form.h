#pragma once

#include "framework/ui/standard_form.h"

namespace posy {

/// Shows the bouquets that are being made, sells the two speed-ups, and hands the finished ones over.
class FlowerShopTimeMakeForm : public StandardForm {
public:
    FlowerShopTimeMakeForm() : StandardForm(FormNames::FormName_FlowerShopTimeMakeForm) {}

private:
    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void RefreshUIShow() override;
    void AfterShowAnim() override;
    void OnHide() override;

    void RefreshStage() const;
    void RefreshButtons() const;
    void RefreshTimeLeft() const;
    void OnVaseGoodMakeSucCall();
    void Celebrate();

    bool m_bHasOpened = false;
};

} // namespace posy

#pragma once

#include "framework/ui/form_names.h"
#include "framework/ui/standard_form.h"

namespace posy {

class CultivatePenItem;
class CultivateSeedSelContent;

/// The greenhouse: sow, speed up and harvest its pens. The parameter is the pen that was just unlocked, or 0.
class CultivateForm : public StandardForm {
public:
    CultivateForm() : StandardForm(FormNames::FormName_CultivateForm) {}

private:
    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void AfterShowAnim() override;
    void OnHide() override;

    CultivatePenItem& Pen(int penIndex) const;
    CultivateSeedSelContent& SeedDrawer() const;

    void OnPenItemClick(int penIndex);
    void Select(int penIndex);
    void Plant(int flowerId) const;
    static void Harvest(int penIndex);

    /// 0 unless a growing pen is selected.
    int SpeedUpPrice() const;
    void RefreshSpeedButtons() const;
    bool CheckCanSpeedUpOrToast() const;
    void OnBtnSpeedGemClick() const;
    void OnBtnSpeedVideoClick() const;

    int m_nSelPenItemIndex = 0; ///< 0 for none.
};

} // namespace posy

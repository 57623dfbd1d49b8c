#pragma once

#include "framework/ui/pooled_list.h"
#include "framework/ui/standard_form.h"

namespace posy {

class CountStepper;

/// A held bouquet in the sale picker's list.
class FlowerShopSelVaseGoodTemplate : public Widget {
public:
    void SetVaseGoodId(int vaseGoodId, Action onChosen);
    void MarkIfGoodIs(int vaseGoodId) const { SetShown("ImgBeSelTag", vaseGoodId == m_nVaseGoodId); }

private:
    void Bind() override;

    int m_nVaseGoodId = 0;
    Action f_ItemBeSelCallFunc;
};

/// Chooses the bouquets to put on an empty sale desk. The parameter is the desk's tag.
class FlowerShopSaleSelForm : public StandardForm {
public:
    FlowerShopSaleSelForm() : StandardForm(FormNames::FormName_FlowerShopSaleSelForm) {}

private:
    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void RefreshUIShow() override;

    /// 0 for none.
    void Choose(int vaseGoodId);
    void RefreshPrice() const;
    void Sell();
    CountStepper& Stepper() const;

    PooledList<FlowerShopSelVaseGoodTemplate> m_goodItems{"ObjVaseGoodSelItemTemplate"};
    int m_nSaleDeskTag = 0;
    int m_nSelVaseGoodId = 0;
};

} // namespace posy

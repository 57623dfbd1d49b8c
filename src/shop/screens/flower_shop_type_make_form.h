#pragma once

#include "framework/ui/pooled_list.h"
#include "framework/ui/standard_form.h"
#include "shop/rules/vase_config.h"

namespace posy {

class CountStepper;
class VaseCarousel;

/// A flower that can be picked for the open part of the vase.
class FlowerShopVaseFlowerSelItemTemplate : public Widget {
public:
    void SetFlowerId(int flowerId, Action onPicked);
    void MarkIfFlowerIs(int flowerId) const { SetShown("ImgBeSelTag", flowerId == m_nFlowerId); }

private:
    void Bind() override;

    int m_nFlowerId = 0;
    Action f_beSelCallFunc;
};

/// How many of a flower or a vase the player holds, against how many are needed.
class FlowerShopVaseFlowerNeed : public Widget {
public:
    void SetNeed(int itemId, int needCount) const;
};

/// Composes a bouquet from a vase and three flowers, and starts making it. The parameter is a good to suggest, or 0.
class FlowerShopTypeMakeForm : public StandardForm {
public:
    FlowerShopTypeMakeForm() : StandardForm(FormNames::FormName_FlowerShopTypeMakeForm) {}

private:
    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void RefreshUIShow() override;

    void OnVaseShown();
    /// Lists the flowers of a part; 0 closes the list.
    void OpenPart(int partTag);
    void PickFlower(int partTag, int flowerId);
    void OnCompositionChanged();
    void RefreshNeeds() const;
    void Confirm();

    CountStepper& Stepper() const;
    VaseCarousel& Carousel() const;

    PooledList<FlowerShopVaseFlowerSelItemTemplate> m_flowerItems{"VaseFlowerSelItemTemplate"};
    const VaseGoodsData* m_pSuggestedGood = nullptr;
    VaseFlowerIds m_pickedFlowerIds{};
    int m_nMakeVaseGoodId = 0; ///< 0 while the picks make no good.
};

} // namespace posy

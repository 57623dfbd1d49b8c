#pragma once

#include "flowers/screens/manual/flower_star_up_card.h"
#include "framework/ui/form_names.h"
#include "framework/ui/pooled_list.h"
#include "framework/ui/standard_form.h"

namespace posy {

class PageView;

/// Pages through the flowers of one quality, and raises their stars. The parameter is a flower, "_" and the quality.
class FlowerStarUpForm : public StandardForm {
public:
    FlowerStarUpForm() : StandardForm(FormNames::FormName_FlowerStarUpForm) {}

private:
    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void AfterShowAnim() override { SetShown("ImgStopTouch", false); }

    PageView& Pager() const;
    const std::vector<int>& FlowerIds() const;
    int ShownFlowerId() const { return FlowerIds().at(m_nPage); }
    void TurnTo(int page);
    void RefreshPanels() const;
    void StarUp();
    void GoShopping(int itemId);

    PooledList<FlowerStarUpItemTempalte> m_pItemArr;
    int m_nShowItemQuility = 0;
    int m_nPage = 0;
};

} // namespace posy

#pragma once

#include "framework/ui/standard_form.h"
#include "runtime/anim/tween.h"

namespace posy {

/// One reward on offer. It is hidden where there is none.
class ObjBranchRewardSelItem : public Widget {
public:
    void SetRewardItemShowNum(int itemId, int itemNum) const;
    /// Marks it as chosen, and flies its icon to the player's portrait.
    void ShowGetRewardEffect(Color color) const;
};

/// Lets the player pick one reward for a finished favour. Closed without a pick, it leaves the favour waiting.
class BranchRewardSelForm : public StandardForm {
public:
    BranchRewardSelForm() : StandardForm(FormNames::FormName_BranchRewardSelForm) {}

private:
    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void RefreshUIShow() override;
    void OnHide() override { m_pDelayedClose.Kill(); }
    void AfterHideAnim() override;
    void CentreCells() const;
    void OnItemBtnClick(int tag);
    ObjBranchRewardSelItem& Cell(int tag) const;

    Tween m_pDelayedClose;
};

} // namespace posy

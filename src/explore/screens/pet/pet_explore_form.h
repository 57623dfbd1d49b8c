#pragma once

#include "framework/ui/standard_form.h"

namespace posy {

class PetExploreMapItem;

/// Sends the dog to one of five maps, or calls him home early.
class PetExploreForm : public StandardForm {
public:
    PetExploreForm() : StandardForm(FormNames::FormName_PetExploreForm) {}

private:
    void Bind() override;
    void RefreshUIShow() override;
    void OnHide() override { AskForInterstitial(); }
    void AfterHideAnim() override { AskForInterstitial(); }

    static void AskForInterstitial();
    void SelectMap(int mapTag);
    void RefreshBtns() const;
    PetExploreMapItem& MapItem(int mapTag) const;

    int m_nSelMapTag = 1;
};

} // namespace posy

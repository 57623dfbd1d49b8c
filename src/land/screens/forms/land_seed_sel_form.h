#pragma once

#include "land/screens/forms/plot_popup.h"
#include "runtime/anim/tween.h"

#include <vector>

namespace posy {

class LandSeedSelBtnItem;

/// The seed picker over an empty plot. A tap on a seed plants that plot; a seed dragged out of its slot plants every
/// plot that it passes. The slots listen through their `EventTriggerListener`s, ahead of any listener of the guide.
class LandSeedSelForm : public PlotPopup {
public:
    LandSeedSelForm() : PlotPopup(FormNames::FormName_LandSeedSelForm, "ObjLandSeedSelBtns") {}

    /// The flowers that it lists when it opens.
    static std::vector<int> ListedFlowerIds();

private:
    enum class Gesture { None, Pressing, Dragging };

    void Bind() override;
    void BindSlot(LandSeedSelBtnItem& slot);
    void OnShow(const std::string& paraStr) override;
    void RefreshUIShow() override;
    void PlayOpenAnim(Action done) override;
    Tween& PulsePage(float halfSeconds);
    void OnBackKey() override;
    void PlayCloseAnim(Action done) override;

    int PageCount() const;
    void SetShowFlowerIds(std::vector<int> seedIds);
    void ShowSeedSelItems() const;
    void OnSouSuoBtnClick();
    void TurnPage(int step);

    void OnSeedDown(const LandSeedSelBtnItem& slot);
    void OnSeedEnter(const LandSeedSelBtnItem& slot);
    void OnSeedExit(const LandSeedSelBtnItem& slot);
    void OnSeedUp(const LandSeedSelBtnItem& slot);

    std::vector<Ref<LandSeedSelBtnItem>> m_lSeedSelBtns;
    std::vector<int> m_lShowSeedIds;
    int m_nPage = 0; ///< From 0.
    Tween m_pSeedPageSeq;
    Gesture m_eGesture = Gesture::None;
    bool m_bIsMiaoBuZuTip = false; ///< The pressed flower has no seedlings.
};

} // namespace posy

#pragma once

#include "flowers/rules/flower_cultivate_mgr.h"
#include "framework/ui/widget.h"

namespace posy {

/// One pen of the greenhouse: locked, empty, growing or done.
class CultivatePenItem : public Widget, public IDCultivatePenItem {
public:
    /// A pen that was just unlocked looks locked until `PlayUnlockEffect`.
    void InitData(int penIndex, bool isJustUnlocked);
    void PlayUnlockEffect();
    void SetSelected(bool selected) const { SetShown("ImgSelTag", selected); }

    void OnPlantCall() override;
    void OnTimeUpdateCall(int lastTime) override;
    void OnTimeEndCall() override { RefreshUIShow(); }
    void OnHarvestCall() override;
    void OnPenUnlockCall() override { RefreshUIShow(); }

    Signal<> timeChanged;

private:
    void Bind() override;
    void RefreshUIShow();
    /// A done pen's flower bobs until it is harvested.
    void ShowDoneFlower(bool isDone);

    int m_nPenItemIndex = 1;
    bool m_bIsJustUnlocked = false;
    bool m_bIsDoFlowerAnim = false;
    float m_fFlowerRestY = 0;
};

} // namespace posy

#pragma once

#include "framework/ui/widget.h"
#include "runtime/anim/tween.h"

namespace posy {

/// A button at the bottom right that says something waits to be collected. `MenuBRTipsParent` shows, hides and moves
/// it. A tip hooks its tap in `Bind`, raises `changed` when its manager has news, and implements `RefreshBtnShow`.
class MenuBRTip : public Widget {
public:
    /// Returns whether the tip should show, and if so fills in its picture.
    virtual bool RefreshBtnShow() = 0;
    /// Shows the tip pulsing when it should show, and returns whether it should.
    bool Refresh();

    /// Pops in at a place, and goes on to pulse.
    void ShowAddAnim(Vec2 showPos, float delayTime);
    /// Pulses, unless it pulses already: a pulse under way goes on as it was.
    void ShowNormalAnim();
    /// Goes at once: what it offered has been taken.
    void Remove();
    /// Moves to another slot at its full size, and stops pulsing.
    void MoveToPos(Vec2 pos, float moveTime);

    Signal<> changed;

private:
    Tween& NewScaleAnim();

    Tween m_pShowAndHideSeq;        ///< The pop-in or the pulse.
    bool m_bIsDoNormalAnim = false; ///< `m_pShowAndHideSeq` is the pulse.
    Tween m_pMoveSeq;
};

/// The stack of ready tips. The newest takes the first slot, and the others move on or close up.
class MenuBRTipsParent : public Widget {
public:
    void OnStarted() override;

private:
    void Bind() override;
    void AddShowTrans(MenuBRTip& tip);
    void RemoveShowTrans(MenuBRTip& tip);
    void MoveTipsToSlots(std::size_t firstSlot) const;
    Vec2 SlotPosition(std::size_t slot) const;

    std::vector<Ref<MenuBRTip>> m_pAllTips;
    std::vector<Ref<MenuBRTip>> m_pShowTipArr; ///< In the order of the slots.
};

} // namespace posy

#pragma once

#include "framework/ui/widget.h"
#include "runtime/anim/tween.h"
#include "tasks/rules/task_type.h"

namespace posy {

/// The HUD's card of one main task. A tap takes the task, submits it, or tells about it.
class MainTaskBtnTemplate : public Widget {
public:
    /// The card stays hidden until it is given a slot.
    void InitWithTaskItemClass(TaskPtr task);
    void RefreshDataShow() const;
    int GetTaskIndex() const;

    bool IsInSlot() const { return m_bIsInSlot; }
    void TakeSlot(Vec2 slot);
    /// Takes the slot, and pops in there after `delay`.
    void DoShowAnim(Vec2 slot, float delay);
    /// Returns the seconds that the slide takes.
    float SlideTo(Vec2 slot);
    /// A slide between two heights takes longer the further it goes, within bounds.
    static float SlideSeconds(float fromY, float toY);
    void LeaveSlot();
    /// Shrinks away and goes back to the pool.
    void DoRemoveAnim();

private:
    void Bind() override;
    void OnBtnMainTaskClick();
    void Take();
    void Submit() const;

    TaskPtr m_pTaskItemClass;
    Tween m_pAddAndShowSeq;
    Tween m_pMoveSeq;
    bool m_bIsInSlot = false;
};

} // namespace posy

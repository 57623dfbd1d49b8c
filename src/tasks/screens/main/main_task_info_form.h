#pragma once

#include "framework/ui/standard_form.h"
#include "runtime/anim/tween.h"
#include "runtime/ui/pointer.h"
#include "tasks/rules/task_type.h"

namespace posy {

/// The bubble beside a main task's card: its needs, its rewards, and a button that points the way. It leaves the
/// game playable around it, and closes by itself.
class MainTaskInfoForm : public Form {
public:
    MainTaskInfoForm() : Form(FormNames::FormName_MainTaskInfoForm) {}

    /// Queues the form for a task, at the height of its card.
    static void Request(int taskIndex, float worldHeight);
    /// The form, if it is open on this task.
    static MainTaskInfoForm* ShowingTask(int taskIndex);

    void ShowForm(const std::string& paraStr) override;
    /// Closes it, unless the newbie guide is about to point at it.
    void HideForm();
    void Close();

private:
    void Bind() override;
    /// The card slides along its tail, so that each part of the HUD beside it lies wholly under it or clear of it.
    void SlideClearOfTheHud(Object& content) const;
    void RefreshUIShow() const;
    void OnPress(const PointerEvent& event);
    void OnBtnFindClick();

    TaskPtr m_pTaskItemClass; ///< Null unless it is open.
    Vec2 m_restPivot{0};      ///< Where the layout puts the tail on the card.
    Tween m_pFormSeq;         ///< The wait before it closes by itself. Any attempt to close it ends the wait for good.
};

} // namespace posy

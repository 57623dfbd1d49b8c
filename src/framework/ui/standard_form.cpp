/*
 * Runs one showing of a form as a chain of states, from filling through opening and shown to
 * closing and hidden. `ShowForm` and `Close` each set the state and start an animation, whose
 * callback finishes the step only if the state is still the one that it was started for. `Release`
 * then hides the object and tells `FormMgr` that the form is done.
 */
#include "framework/ui/standard_form.h"

#include "framework/app/ui_mgr.h"

namespace posy {

void Form::RegisterAll(const Object& canvas) {
    for (const Object* child : canvas.Children()) {
        if (auto* form = child->TryGet<Form>())
            FormMgr::Inst().AddForm(form);
    }
}

void Form::Release() {
    Hide();
    FormMgr::Inst().CloseSecondForm(m_sFormName);
}

void StandardForm::ShowForm(const std::string& paraStr) {
    // Shown again while open, as a form shown at once may be: its name stands once in the stack, in front.
    if (IsOpen())
        UIMgr::Inst().RemoveShowUIName(GetFormName());
    // Makes the answers of `AskingNow` from earlier showings false, even though the form is open
    // again.
    ++m_nShowings;
    m_eState = State::Filling;
    OnShow(paraStr);
    // A `Close` inside `OnShow` only turns Filling into Hidden, so neither `OnHide` nor a closing
    // animation runs.
    if (m_eState != State::Filling) {
        Release();
        return;
    }
    m_eState = State::Opening;
    UIMgr::Inst().IsDoUIShowOrHide = true;
    UIMgr::Inst().AddShowUIName(GetFormName());
    UIMgr::HideMenus();
    Obj().SetInputLocked(false);
    RefreshUIShow();
    Show();
    PlaySound(m_options.sound);
    // `RefreshUIShow` may already have called `Close`; an opening animation must not start over
    // the closing one.
    if (IsOpen())
        PlayOpenAnim(WhileAlive(*this, [this] { OnOpened(); }));
}

void StandardForm::OnOpened() {
    // The form may have begun to close before this call arrives, and must not become Shown again.
    if (m_eState != State::Opening)
        return;
    m_eState = State::Shown;
    UIMgr::Inst().IsDoUIShowOrHide = false;
    AfterShowAnim();
}

void StandardForm::OnLateUpdate() {
    if (m_options.backKey && UIMgr::Inst().TakeBackKey(GetFormName()))
        OnBackKey();
}

void StandardForm::Close() {
    if (m_eState == State::Filling)
        m_eState = State::Hidden;
    if (!IsOpen())
        return;
    m_eState = State::Closing;
    Obj().SetInputLocked(true);
    UIMgr::Inst().IsDoUIShowOrHide = true;
    UIMgr::Inst().RemoveShowUIName(GetFormName());
    OnHide();
    PlayCloseAnim(WhileAlive(*this, [this] { OnClosed(); }));
}

void StandardForm::OnClosed() {
    if (m_eState != State::Closing)
        return;
    m_eState = State::Hidden;
    UIMgr::Inst().IsDoUIShowOrHide = false;
    UIMgr::ShowMenus();
    Hide();
    AfterHideAnim();
    Release();
}

std::function<bool()> StandardForm::AskingNow() const {
    return [this, showing = m_nShowings] { return showing == m_nShowings && IsOpen(); };
}

void StandardForm::CloseOnClick(std::string_view path) {
    OnClick(path, [this] { Close(); });
}

void StandardForm::PlayOpenAnim(Action done) {
    FormMgr::ShowFormOpenAnim(Content(), std::move(done));
}

void StandardForm::PlayCloseAnim(Action done) {
    FormMgr::ShowFormCloseAnim(Content(), std::move(done));
}

} // namespace posy

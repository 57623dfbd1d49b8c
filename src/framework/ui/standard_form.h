#pragma once

#include "framework/ui/form_mgr.h"
#include "framework/ui/widget.h"

namespace posy {

/// A widget that `FormMgr` shows by name. Its layout starts hidden. Nearly all forms are `StandardForm`s.
class Form : public Widget, public IDCBaseForm {
public:
    std::string_view GetFormName() const final { return m_sFormName; }
    Object& GetFormObj() const final { return Obj(); }

    /// Registers every form among the children of `canvas`.
    static void RegisterAll(const Object& canvas);

protected:
    explicit Form(std::string_view formName) : m_sFormName(formName) {}

    /// Hides the form and lets the next one show.
    void Release();

private:
    std::string_view m_sFormName;
};

/// Opens with an animation of its child "ObjContent" and a sound, stands on the name stack while it is open, and
/// closes through the back key or `Close`. From the moment that it starts closing it still blocks, but answers nothing.
class StandardForm : public Form {
public:
    void ShowForm(const std::string& paraStr) final;
    /// Does nothing unless the form is open, so that it closes once however often it is told to.
    void Close();
    /// True from the start of its opening to the start of its closing.
    bool IsOpen() const { return m_eState == State::Opening || m_eState == State::Shown; }
    /// Until this showing of the form begins to close.
    std::function<bool()> AskingNow() const override;
    /// False for a form that only its own buttons close.
    bool TakesBackKey() const { return m_options.backKey; }

    void OnLateUpdate() final;

protected:
    struct Options {
        bool backKey = true;
        SoundType sound = SoundType::tankuang_pop;
    };

    explicit StandardForm(std::string_view formName) : Form(formName) {}
    StandardForm(std::string_view formName, Options options) : Form(formName), m_options(options) {}

    // The hooks, in the order of one showing.

    /// Takes the parameter. To refuse it, call `Close`: the form is then released without being seen.
    virtual void OnShow(const std::string& /*paraStr*/) {}
    /// Fills the content.
    virtual void RefreshUIShow() {}
    /// For a form with an animation of its own. It must call `done` at the end, unless the form closes first.
    virtual void PlayOpenAnim(Action done);
    virtual void AfterShowAnim() {}
    virtual void OnBackKey() { Close(); }
    virtual void OnHide() {}
    virtual void PlayCloseAnim(Action done);
    /// The form is hidden, and the next one has not yet opened.
    virtual void AfterHideAnim() {}

    Object& Content() const { return Child("ObjContent"); }
    /// Makes a button close the form.
    void CloseOnClick(std::string_view path);

private:
    enum class State { Hidden, Filling, Opening, Shown, Closing };

    void OnOpened();
    void OnClosed();

    Options m_options;
    State m_eState = State::Hidden;
    int m_nShowings = 0;
};

} // namespace posy

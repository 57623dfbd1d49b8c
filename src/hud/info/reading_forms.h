#pragma once

#include "framework/ui/notices.h"
#include "framework/ui/standard_form.h"

namespace posy {

/// A form that is only there to be read: all of it is in its layout.
class ReadingForm : public StandardForm {
protected:
    using StandardForm::StandardForm;
    void Bind() override { CloseOnClick("ObjContent/BtnExit"); }
};

/// Shows the notices that the game gives the player, one at a time, from the moment the land is there, each until it
/// is closed.
class GameNoticeForm : public ReadingForm {
public:
    GameNoticeForm() : ReadingForm(FormNames::FormName_GameNoticeForm) {}

private:
    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void OnHide() override;
    void OnDestroyed() override;
    static void RequestShowing(bool answersPlayer);
    static void RequestShowingIfAnyWait();

    /// Until the player closes it: a notice whose scene goes first is told again in the next.
    std::optional<Notice> m_shown;
};

class GameEmailForm : public ReadingForm {
public:
    GameEmailForm() : ReadingForm(FormNames::FormName_GameEmailForm) {}
};

/// About the game. It asks the phone to show the terms of use and the privacy policy.
class GameDescForm : public ReadingForm {
public:
    GameDescForm() : ReadingForm(FormNames::FormName_GameDescForm) {}

private:
    void Bind() override;
};

} // namespace posy

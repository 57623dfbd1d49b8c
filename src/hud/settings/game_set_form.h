#pragma once

#include "framework/ui/standard_form.h"

namespace posy {

/// Switches music and sound, and leads to the language and about forms.
class GameSetForm : public StandardForm {
public:
    GameSetForm() : StandardForm(FormNames::FormName_GameSetForm) {}

private:
    void Bind() override;
    void RefreshUIShow() override;
    void SwitchMusic(bool on);
    void SwitchSound(bool on);
    void GoOnTo(std::string_view formName);
};

} // namespace posy

#pragma once

#include "framework/data/language.h"
#include "framework/ui/standard_form.h"

namespace posy {

/// Offers the other language. Picking it reloads the scene, which rebuilds every screen.
class GameLanguageSelForm : public StandardForm {
public:
    GameLanguageSelForm() : StandardForm(FormNames::FormName_GameLanguageSelForm) {}

private:
    void Bind() override;
    void RefreshUIShow() override;
    void OnBtnLanguageSelClick(UseLanguageTypes language);
};

} // namespace posy

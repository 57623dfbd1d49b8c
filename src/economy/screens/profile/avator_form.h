#pragma once

#include "framework/ui/standard_form.h"

namespace posy {

/// The profile: the player's name, picture and frame. Each choice is saved as it is made.
class AvatorForm : public StandardForm {
public:
    AvatorForm() : StandardForm(FormNames::FormName_AvatorForm) {}

    /// Turns the pictures to a page, counted from 1.
    void ShowPage(int pageTagNum) const;

private:
    void Bind() override;
    void BindChoices();
    void BindName();
    void RefreshUIShow() override;
    void RefreshPreview() const;
    void ShowTab(bool pictures) const;
};

} // namespace posy

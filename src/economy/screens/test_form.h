#pragma once

#include "framework/ui/standard_form.h"

namespace posy {

/// A developer's panel that grants any item. No button opens it.
class TestForm : public StandardForm {
public:
    TestForm() : StandardForm(FormNames::FormName_TestForm, {.backKey = false, .sound = SoundType::None}) {}

private:
    void Bind() override;
    void RefreshUIShow() override;
    /// It counts as still opening for as long as it shows, which holds off whatever waits for a quiet screen.
    void PlayOpenAnim(Action /*done*/) override {}
    void PlayCloseAnim(Action done) override { done(); }

    void Confirm() const;
    std::string Typed(std::string_view path) const;
};

} // namespace posy

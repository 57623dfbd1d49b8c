#pragma once

#include "framework/ui/standard_form.h"

namespace posy {

/// Behaves as a form, but shows at once over whatever form is open instead of waiting in the queue.
class RewardPresenter : public StandardForm {
protected:
    RewardPresenter(std::string_view name, SoundType sound) : StandardForm(name, {.sound = sound}) {}

    /// Starts over if it is already showing.
    void Present(Action afterClose);

private:
    void AfterHideAnim() final { CallIfSet(std::exchange(f_CloseCallFunc, {})); }

    Action f_CloseCallFunc;
};

} // namespace posy

#pragma once

namespace posy {

/// Lets layouts use "button", "scrollView", "grid", "inputField" and "trigger".
void RegisterUiComponents();

} // namespace posy

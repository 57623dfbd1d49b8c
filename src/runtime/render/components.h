#pragma once

namespace posy {

/// Lets the layouts of the current context use "image", "text" and "holeBackdrop".
void RegisterRenderComponents();

} // namespace posy

#pragma once

namespace posy {

/// Lets layouts use "animator", "skeleton" and "particles".
void RegisterAnimComponents();

} // namespace posy

#pragma once

#include <cstddef>

namespace posy {

/// The x of one of `count` things that stand `step` apart around 0.
inline float CenteredX(std::size_t index, std::size_t count, float step) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * step;
}

} // namespace posy

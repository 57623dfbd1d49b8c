#pragma once

#include <optional>
#include <string_view>

namespace posy {

enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

/// Shapes a progress `t` from 0 to 1. Every ease starts at exactly 0 and ends at exactly 1.
float Eased(Ease ease, float t);

/// The ease that assets call "outQuad", and so on.
std::optional<Ease> EaseByName(std::string_view name);

} // namespace posy

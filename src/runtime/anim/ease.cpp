/*
 * Shapes a progress with closed formulas and keeps no state between calls. EaseByName turns a name
 * into an enumerator by its place in a table, and Eased picks the curve. An Out curve such as
 * OutQuad is its In curve turned round: 1 - In(1 - t).
 */
#include "runtime/anim/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace posy {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Dips below 0 before it rises: t = 0.5 gives 0.25 * (1.351 - 1.702), about -0.088.
float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Bounce(float t) {
    const auto arc = [t](float middle, float height) { return std::pow(2.75f * t - middle, 2.f) + height; };
    // The lowest of the four parabolas is the one in force. At t = 0.5 that is the second, 0.016 +
    // 0.75 = 0.766.
    return std::min({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

} // namespace

float Eased(Ease ease, float t) {
    // Keeps the ends exact: the InExpo formula alone would give 0.001 at t = 0, and Step would
    // never reach 1.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    const float u = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - u * u;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - u * u * u;
    case Ease::InExpo: return std::exp2(-10 * u);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return 1 - Back(u);
    case Ease::OutBounce: return Bounce(t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
    }
    return t;
}

std::optional<Ease> EaseByName(std::string_view name) {
    // Must keep the order of Ease, as the index found is cast to it.
    constexpr std::array<std::string_view, 16> kNames{
        "linear",  "step",     "inSine", "outSine", "inOutSine", "inQuad",  "outQuad",   "inOutQuad",
        "inCubic", "outCubic", "inExpo", "outExpo", "inBack",    "outBack", "outBounce", "outElastic"};
    const auto* found = std::ranges::find(kNames, name);
    return found == kNames.end() ? std::nullopt : std::optional(static_cast<Ease>(found - kNames.begin()));
}

} // namespace posy

/*
 * Builds and inverts 2D transforms and blends colours channel by channel.
 */
#include "runtime/core/geometry.h"

#include <cmath>
#include <numbers>

namespace posy {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Scale applies before rotation: 90 degrees with scale {2, 3} sends the x axis to about {0, 2}
    // and the y axis to about {-3, 0}.
    return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-12f)
        return {Vec2{0}, Vec2{0}, Vec2{0}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, Vec2{0}};
    // `inverse.origin` is still zero here, so the product applies only the inverted axes.
    inverse.origin = -(inverse * origin);
    return inverse;
}

Color Mix(Color from, Color to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

} // namespace posy

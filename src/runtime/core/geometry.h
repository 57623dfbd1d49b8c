#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cstdint>

namespace posy {

/// A point or size in design units, y up.
using Vec2 = glm::vec2;

inline constexpr Vec2 kDesignSize{1080, 1920};
/// Every position in the runtime is in design units; a few rules and parameters count in world units.
inline constexpr float kUnitsPerWorldUnit = 100;

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// The point at a fraction of the way from the bottom left to the top right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine transform: where the two axes and the origin end up.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 p) const { return x * p.x + y * p.y + origin; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
    }
    /// The bounding box of a transformed rectangle.
    Rect operator*(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(*this * rect.Center(), glm::abs(x) * size.x + glm::abs(y) * size.y);
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A flattened transform has no inverse: it then maps every point to the origin, never to NaN.
    Affine Inverse() const;
};

/// Straight (not premultiplied) colour with channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
        const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color Faded(float factor) const { return {r, g, b, a * factor}; }
    bool operator==(const Color&) const = default;
};

Color Mix(Color from, Color to, float t);

} // namespace posy

#pragma once

#include "runtime/anim/ease.h"
#include "runtime/core/fields.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace posy {

struct Sprite;

/// A value over time: a list of `[time, value]` or `[time, value, ease]`. Before the first key it has the first
/// value, and after the last the last. `T` is a number, a colour, a name or a picture; the last two do not blend.
template <class T> class KeyFrames {
public:
    struct Key {
        float time;
        T value;
        Ease ease;
    };

    void Read(const Fields& fields, std::string_view name);
    std::span<const Key> Keys() const { return m_keys; }
    explicit operator bool() const { return !m_keys.empty(); }

    /// `rest` is the value when there are no keys.
    T At(float time, T rest = {}) const {
        if (m_keys.empty())
            return rest;
        const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
        if (next == m_keys.begin())
            return next->value;
        const Key& last = next[-1];
        if (next == m_keys.end())
            return last.value;
        return Blend(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
    }

private:
    static T Blend(const T& from, [[maybe_unused]] const T& to, [[maybe_unused]] float t) {
        if constexpr (std::is_same_v<T, float>)
            return from + (to - from) * t;
        else if constexpr (std::is_same_v<T, Color>)
            return Mix(from, to, t);
        else
            return from;
    }

    std::vector<Key> m_keys;
};

struct Pose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
};

/// The keys that move an object of a clip or a bone of a skeleton.
struct PoseKeys {
    KeyFrames<float> x, y, rotation, scale, scaleX, scaleY;

    void Read(const Fields& fields);
    /// `rest`, with whatever is keyed replaced. "scale" multiplies with "scaleX" and "scaleY".
    Pose At(float time, const Pose& rest = {}) const;
};

/// The picture that `fields` names under `key`; null for "".
const Sprite* PictureNamed(const std::string& name, const Fields& fields, std::string_view key);

/// "Dog" in the folder "Skeletons" is "Skeletons/Dog". A whole resource path stays as it is.
std::string PathIn(std::string_view folder, std::string_view name);

} // namespace posy

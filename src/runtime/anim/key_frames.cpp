/*
 * Reads key-frame lists from asset fields, checks them, and combines the separate tracks of a pose
 * into one. Each key passes through EaseOf and then ValueOf; a key that either turns down is
 * reported with its text. Once read, the lists are only sampled.
 */
#include "runtime/anim/key_frames.h"

#include "runtime/core/strings.h"
#include "runtime/render/sprite.h"

#include <nlohmann/json.hpp>

namespace posy {
namespace {

// An empty result means a bad key. A picture named "" is a good key that holds a null pointer, so
// a track can show nothing for a while.
template <class T> std::optional<T> ValueOf(const Json& json, const Fields& fields, std::string_view key) {
    if constexpr (std::is_same_v<T, float>)
        return json.is_number() ? std::optional(json.get<float>()) : std::nullopt;
    else if (!json.is_string())
        return std::nullopt;
    else if constexpr (std::is_same_v<T, Color>)
        return ParseColor(json.get<std::string>());
    else if constexpr (std::is_same_v<T, const Sprite*>)
        return PictureNamed(json.get<std::string>(), fields, key);
    else
        return json.get<std::string>();
}

std::optional<Ease> EaseOf(const Json& key) {
    if (key.size() == 2)
        return Ease::InOutSine;
    return key.size() == 3 && key[2].is_string() ? EaseByName(key[2].get<std::string>()) : std::nullopt;
}

} // namespace

template <class T> void KeyFrames<T>::Read(const Fields& fields, std::string_view name) {
    const Json* list = fields.Raw(name);
    if (!list)
        return;
    for (const Json& key : *list) {
        const auto ease = key.is_array() ? EaseOf(key) : std::nullopt;
        // A valid ease proves that the key is an array of two or three items, so this test must
        // come before key[0] and key[1] are touched.
        const auto value = ease && key[0].is_number() ? ValueOf<T>(key[1], fields, name) : std::nullopt;
        if (!value)
            fields.Fail(name, "has a bad key: " + key.dump());
        m_keys.push_back({key[0].get<float>(), *value, *ease});
    }
    // At finds its place by binary search, which needs this order. Equal times pass and make a
    // jump: from that time on the later key counts.
    if (!std::ranges::is_sorted(m_keys, {}, &Key::time))
        fields.Fail(name, "has keys out of order");
}

// Read is defined in this file, so each type of track that is read elsewhere needs its line here.
template void KeyFrames<float>::Read(const Fields&, std::string_view);
template void KeyFrames<Color>::Read(const Fields&, std::string_view);
template void KeyFrames<std::string>::Read(const Fields&, std::string_view);
template void KeyFrames<const Sprite*>::Read(const Fields&, std::string_view);

void PoseKeys::Read(const Fields& fields) {
    x.Read(fields, "x");
    y.Read(fields, "y");
    rotation.Read(fields, "rotation");
    scale.Read(fields, "scale");
    scaleX.Read(fields, "scaleX");
    scaleY.Read(fields, "scaleY");
}

Pose PoseKeys::At(float time, const Pose& rest) const {
    // A keyed "scale" replaces the scale at rest instead of multiplying it. With a rest of 2 and a
    // "scale" of 1.5 the result is 1.5, not 3; with "scaleX" keyed at 2 as well, x becomes 3.
    const Vec2 unkeyed = scale ? Vec2{1} : rest.scale;
    return {{x.At(time, rest.position.x), y.At(time, rest.position.y)},
            rotation.At(time, rest.rotation),
            Vec2{scaleX.At(time, unkeyed.x), scaleY.At(time, unkeyed.y)} * scale.At(time, 1)};
}

const Sprite* PictureNamed(const std::string& name, const Fields& fields, std::string_view key) {
    if (name.empty())
        return nullptr;
    const Sprite* sprite = Sprites::Inst().Find(name);
    if (!sprite)
        fields.Fail(key, "names no picture: " + name);
    return sprite;
}

std::string PathIn(std::string_view folder, std::string_view name) {
    return name.find('/') == std::string_view::npos ? fmt::format("{}/{}", folder, name) : std::string(name);
}

} // namespace posy

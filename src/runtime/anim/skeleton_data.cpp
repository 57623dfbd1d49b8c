/*
 * Turns a skeleton's JSON into bones, slots, skins and animations that refer to one another by
 * index. Load reads the sections in the order in which they depend on each other: slots look up
 * bones, skins look up slots, and animations look up both. Once all is read, MeasureAnimations
 * folds the keys into bounds for each bone, and Reach builds on these, so its answers hold only
 * after Load is through.
 */
#include "runtime/anim/skeleton_data.h"

#include "runtime/core/resources.h"
#include "runtime/render/sprite.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace posy {
namespace {

/// The file, laid over the one that it is "like".
Json LoadMerged(std::string_view path, int depth = 0) {
    constexpr int kMaxDepth = 16;
    Json own = Resources::Inst().Load(path);
    if (!own.contains("like"))
        return own;
    // Files that are "like" each other in a circle would recurse for ever; the depth limit ends
    // that with this error.
    if (!own["like"].is_string() || depth > kMaxDepth)
        throw AssetError(fmt::format("{}.json: \"like\" must name another skeleton", path));
    Json merged = LoadMerged(own["like"].get<std::string>(), depth + 1);
    own.erase("like");
    for (const auto& [key, value] : own.items()) {
        // Objects merge one level deep, and everything else is replaced whole. With skins a and b
        // below and b and c in this file, a comes from below, b and c from here. A key that is new
        // to `merged` reads as null and so takes the other branch.
        if (value.is_object() && merged[key].is_object())
            merged[key].update(value);
        else
            merged[key] = value;
    }
    return merged;
}

template <class T> std::optional<std::size_t> IndexOf(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? std::nullopt : std::optional<std::size_t>(found - items.begin());
}

// Searches only what has been read so far, so a name must be declared above its use.
template <class T> std::size_t NeedIndex(const std::vector<T>& items, const std::string& name, const Fields& fields) {
    const auto index = IndexOf(items, name);
    if (!index)
        fields.Fail(name, "is not declared before its use");
    return *index;
}

// The largest magnitude among the keys, but no less than `atLeast`. Signs are dropped because a
// mirroring scale of -2 stretches as much as 2.
float Largest(const KeyFrames<float>& keys, float atLeast) {
    for (const auto& key : keys.Keys())
        atLeast = std::max(atLeast, std::abs(key.value));
    return atLeast;
}

} // namespace

void SkeletonData::Load(std::string_view resourcePath) {
    path = resourcePath;
    Fields::Read(LoadMerged(path), path + ".json", [this](const Fields& fields) {
        fields.Each("bones", std::bind_front(&SkeletonData::ReadBone, this));
        fields.Each("slots", std::bind_front(&SkeletonData::ReadSlot, this));
        fields.EachNamed("skins", std::bind_front(&SkeletonData::ReadSkin, this));
        fields.EachNamed("animations", std::bind_front(&SkeletonData::ReadAnimation, this));
    });
    MeasureAnimations();
}

std::optional<std::size_t> SkeletonData::FindSlot(std::string_view name) const {
    return IndexOf(slots, name);
}

float SkeletonData::Reach(std::size_t slot, const Sprite* picture) const {
    // A key that empties a slot therefore adds nothing to the reach.
    if (!picture)
        return 0;
    // A circle around the picture, widened by all that each bone above it can do.
    const Rect box = slots[slot].placement * picture->trimmed;
    Vec2 center = box.Center();
    float radius = glm::length(box.Size()) / 2;
    for (auto index = slots[slot].bone; index; index = bones[*index].parent) {
        const Bone& bone = bones[*index];
        // With a radius of 10, a centre 30 away from the joint, a scale of up to 2 and a shift of
        // up to 5, the new radius is (10 + 30) * 2 + 5 = 85. It is measured around the joint, so
        // it holds whichever way the bone turns.
        radius = (radius + glm::distance(center, bone.joint)) * bone.maxScale + bone.maxShift;
        center = bone.joint;
    }
    return radius + glm::length(center);
}

void SkeletonData::ReadBone(const Fields& fields) {
    Bone bone{fields.Need<std::string>("name")};
    fields("at", bone.joint);
    if (fields.Raw("parent"))
        bone.parent = NeedIndex(bones, fields.Get<std::string>("parent"), fields);
    // Added only after the parent lookup, so a bone cannot be its own parent and the walk in Reach
    // comes to an end.
    bones.push_back(std::move(bone));
}

void SkeletonData::ReadSlot(const Fields& fields) {
    Slot& slot = slots.emplace_back(Slot{fields.Need<std::string>("name")});
    if (fields.Raw("bone"))
        slot.bone = NeedIndex(bones, fields.Get<std::string>("bone"), fields);
    slot.picture = PictureNamed(fields.Get<std::string>("picture"), fields, "picture");
    slot.placement = Affine::From(fields.Get("at", Vec2{0}), fields.Get("rotation", 0.f), fields.Get("scale", Vec2{1}));
    fields("alpha", slot.alpha);
}

void SkeletonData::ReadSkin(const std::string& name, const Fields& fields) {
    Skin& skin = skins[name];
    for (const std::string& slot : fields.Keys())
        skin[NeedIndex(slots, slot, fields)] = PictureNamed(fields.Get<std::string>(slot), fields, slot);
}

void SkeletonData::ReadAnimation(const std::string& name, const Fields& fields) {
    Animation& animation = animations[name];
    // Sized by the bones and slots already read. One without keys still has an empty entry at its
    // index, which MeasureAnimations relies on.
    animation = {name, fields.Need<float>("length"), std::vector<PoseKeys>(bones.size()),
                 std::vector<SlotKeys>(slots.size())};
    if (animation.length <= 0)
        fields.Fail("length", "must be above 0");
    fields.EachNamed("bones", [&](const std::string& bone, const Fields& keys) {
        animation.bones[NeedIndex(bones, bone, fields)].Read(keys);
    });
    fields.EachNamed("slots", [&](const std::string& slot, const Fields& keys) {
        SlotKeys& slotKeys = animation.slots[NeedIndex(slots, slot, fields)];
        slotKeys.alpha.Read(keys, "alpha");
        slotKeys.picture.Read(keys, "picture");
    });
}

void SkeletonData::MeasureAnimations() {
    for (const auto& [name, animation] : animations) {
        for (std::size_t i = 0; i < bones.size(); ++i) {
            const PoseKeys& keys = animation.bones[i];
            // The uniform scale multiplies the larger of the two axes: peaks of 1.5, 2 for x and
            // 0.5 for y give 1.5 * 2 = 3. It never falls below 1, so the resting size stays
            // covered.
            const float scale = Largest(keys.scale, 1) * Largest(keys.scaleX, Largest(keys.scaleY, 1));
            bones[i].maxScale = std::max(bones[i].maxScale, scale);
            // The peaks of x and y may come at different times; taking both at once can only
            // overestimate.
            bones[i].maxShift = std::max(bones[i].maxShift, std::hypot(Largest(keys.x, 0), Largest(keys.y, 0)));
        }
    }
    // A second pass, because Reach needs the bounds of every bone over all animations. In a single
    // pass the first animations would be measured with bounds that are still too small.
    for (const auto& [name, animation] : animations) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            for (const auto& key : animation.slots[i].picture.Keys())
                keyedPictureReach = std::max(keyedPictureReach, Reach(i, key.value));
        }
    }
}

} // namespace posy

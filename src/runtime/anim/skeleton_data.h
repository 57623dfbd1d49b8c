#pragma once

#include "runtime/anim/key_frames.h"
#include "runtime/core/strings.h"

#include <optional>
#include <string>
#include <vector>

namespace posy {

/// One file of Skeletons/, shared by all the figures that show it. docs/assets.md describes the format.
struct SkeletonData {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent; ///< Always an earlier bone.
        Vec2 joint{0};
        float maxScale = 1; ///< Over all animations, as is `maxShift`.
        float maxShift = 0;
    };
    struct Slot {
        std::string name;
        std::optional<std::size_t> bone;
        const Sprite* picture = nullptr;
        Affine placement;
        float alpha = 1;
    };
    struct SlotKeys {
        KeyFrames<float> alpha;
        KeyFrames<const Sprite*> picture;
    };
    struct Animation {
        std::string name;
        float length = 0;
        std::vector<PoseKeys> bones; ///< One for each bone.
        std::vector<SlotKeys> slots; ///< One for each slot.
    };
    /// Pictures by the index of their slot.
    using Skin = std::map<std::size_t, const Sprite*>;

    void Load(std::string_view resourcePath);
    std::optional<std::size_t> FindSlot(std::string_view name) const;
    /// A distance from the origin that `picture` in that slot does not pass in any animation.
    float Reach(std::size_t slot, const Sprite* picture) const;

    std::string path;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    NameMap<Skin> skins;
    NameMap<Animation> animations;
    float keyedPictureReach = 0; ///< The furthest reach of the pictures that animations put into slots.

private:
    void ReadBone(const Fields& fields);
    void ReadSlot(const Fields& fields);
    void ReadSkin(const std::string& name, const Fields& fields);
    void ReadAnimation(const std::string& name, const Fields& fields);
    void MeasureAnimations();
};

} // namespace posy

#pragma once

#include "runtime/anim/skeleton_data.h"
#include "runtime/core/signal.h"
#include "runtime/scene/graphic.h"

namespace posy {

/// Draws and animates a cut-out figure of Skeletons/. Every command works on an inactive object, where time stands
/// still. A name that the file lacks is an `AssetError`.
///
/// Layout: `"skeleton": "Dog"` (at rest), or `{ "value": "Dog", "play": "daiji", "loop": true, "skin", "speed",
/// "color" }`. With `true` it is empty until `SetSkeleton`.
class Skeleton : public Graphic {
public:
    void Configure(const Fields& settings) override;
    void OnUpdate(float seconds) override;
    void OnDisabled() override;
    void Draw(Painter& painter, const Affine& transform, Color tint) override;

    /// Shows another figure ("Dog" or "Skeletons/Dog"), at rest and with its own pictures.
    void SetSkeleton(std::string_view path);

    /// Starts from the beginning and empties the queue. An animation that does not loop holds its last pose.
    void Play(std::string_view animation, bool loop = false);
    /// Plays it when the one before it ends (its present lap, if it loops) or, given a `delay`, that long after the
    /// one before it began.
    void Queue(std::string_view animation, bool loop = false, float delay = 0);
    /// 0 freezes it.
    void SetSpeed(float speed) { m_speed = speed; }

    /// "" for the slots' own pictures.
    void SetSkin(std::string_view skin);
    /// Replaces a slot's picture on this figure only, whatever the skin. "" empties the slot.
    void SetSlotPicture(std::string_view slot, std::string_view picture);

    bool Has(std::string_view animation) const { return m_data && m_data->animations.contains(animation); }
    float Length(std::string_view animation) const { return AnimationNamed(animation).length; }
    /// The animation that is playing or holding its last pose, or "".
    std::string_view Current() const;
    /// The picture that a slot holds now, or "".
    std::string_view SlotPicture(std::string_view slot) const;
    /// Leads from a slot's picture to the object, in the present pose.
    Affine SlotTransform(std::string_view slot);

    /// At the end of an animation, or of each lap, with its name.
    Signal<const std::string&> completed;

private:
    struct Playback {
        const SkeletonData::Animation* animation = nullptr;
        bool loop = false;
        float delay = 0;
        float time = 0;    ///< Within the animation.
        float elapsed = 0; ///< Since it began.

        /// Whether it reached the end in this step.
        bool Advance(float seconds);
        bool IsOver() const { return !animation || time >= animation->length; }
        Pose PoseOf(std::size_t bone) const { return animation ? animation->bones[bone].At(time) : Pose{}; }
    };

    const SkeletonData::Animation& AnimationNamed(std::string_view name) const;
    std::size_t SlotNamed(std::string_view name) const;
    [[noreturn]] void ThrowMissing(std::string_view kind, std::string_view name) const;
    void Start(const Playback& playback);
    void RefreshPictures();
    void PoseBones();
    Affine Placed(const SkeletonData::Slot& slot) const;
    const Sprite* PictureIn(std::size_t slot) const;

    const SkeletonData* m_data = nullptr;
    Playback m_current;
    Playback m_previous; ///< Fading out.
    float m_fadeLeft = 0;
    float m_speed = 1;
    bool m_seen = false; ///< Whether the present animation has run since the object was last shown.
    std::vector<Playback> m_queue;

    const SkeletonData::Skin* m_skin = nullptr;
    SkeletonData::Skin m_ownPictures;
    std::vector<const Sprite*> m_pictures;
    float m_reach = 0;
    std::vector<Affine> m_bones; ///< Where each takes the points of the figure at rest.
};

} // namespace posy

/*
 * Plays animations on a tree of bones and draws the pictures that hang from them. OnUpdate only
 * moves clocks, takes the next animation from the queue and reports ends; the pose is worked out
 * when Draw or SlotTransform asks for it. Start is the one way into a new animation and decides
 * whether the old one fades out. Animations, skins and slots are held as pointers or indexes into
 * the shared data, so SetSkeleton must drop them all when the data changes.
 */
#include "runtime/anim/skeleton.h"

#include "runtime/core/resources.h"
#include "runtime/render/painter.h"

#include <cmath>

namespace posy {
namespace {

constexpr float kFadeSeconds = 0.15f;

Pose Blend(const Pose& from, const Pose& to, float t) {
    // Takes the shorter way round: from 350 to 10 degrees the difference of -340 becomes 20, so
    // halfway is 360 and not 180.
    const float turn = std::remainder(to.rotation - from.rotation, 360.f);
    return {glm::mix(from.position, to.position, t), from.rotation + turn * t, glm::mix(from.scale, to.scale, t)};
}

} // namespace

bool Skeleton::Playback::Advance(float seconds) {
    elapsed += seconds;
    // An animation that holds its last pose reports no second end, yet `elapsed` runs on, since a
    // queued delay may be longer than the animation.
    if (IsOver())
        return false;
    time += seconds;
    if (time < animation->length)
        return false;
    // A loop keeps what ran over: at a length of 1, 0.9 + 0.25 becomes 0.15. It thus stays below
    // the length, and IsOver stays false.
    time = loop ? std::fmod(time, animation->length) : animation->length;
    return true;
}

void Skeleton::Configure(const Fields& settings) {
    // The figure comes first: SetSkeleton clears the skin and the animation, and the names below
    // are looked up in its data.
    if (settings.Raw("value"))
        SetSkeleton(settings.Get<std::string>("value"));
    if (settings.Raw("skin"))
        SetSkin(settings.Get<std::string>("skin"));
    if (const bool loop = settings.Get("loop", true); settings.Raw("play"))
        Play(settings.Get<std::string>("play"), loop);
    settings("speed", m_speed);
    SetColor(settings.Get("color", GetColor()));
}

void Skeleton::OnUpdate(float seconds) {
    const SkeletonData::Animation* animation = m_current.animation;
    if (!animation)
        return;
    m_seen = true;
    if (m_fadeLeft > 0) {
        // Fades in real time, so it also finishes at speed 0, while both clocks follow the speed.
        m_fadeLeft -= seconds;
        m_previous.Advance(seconds * m_speed);
    }
    const bool ended = m_current.Advance(seconds * m_speed);
    if (!m_queue.empty()) {
        // A copy, as the erase below destroys the queued entry.
        const Playback next = m_queue.front();
        // A delay is measured on the scaled clock: 2 at double speed passes in one second. Without
        // one, `ended` catches the lap of a loop and IsOver an animation that already holds its
        // last pose.
        if (next.delay > 0 ? m_current.elapsed >= next.delay : ended || m_current.IsOver()) {
            m_queue.erase(m_queue.begin());
            Start(next);
        }
    }
    // Raised last and with the name saved above, so a listener finds the next animation in place
    // and a Play of its own is not overridden by the queue.
    if (ended)
        completed(animation->name);
}

void Skeleton::OnDisabled() {
    m_seen = false;
    m_fadeLeft = 0;
}

void Skeleton::Draw(Painter& painter, const Affine& transform, Color tint) {
    if (!m_data || !painter.Shows(transform * Rect{Vec2{-m_reach}, Vec2{m_reach}}))
        return;
    PoseBones();
    for (std::size_t i = 0; i < m_data->slots.size(); ++i) {
        const SkeletonData::Slot& slot = m_data->slots[i];
        const float alpha =
            m_current.animation ? m_current.animation->slots[i].alpha.At(m_current.time, slot.alpha) : slot.alpha;
        if (const Sprite* picture = PictureIn(i); picture && alpha > 0)
            painter.DrawSprite(*picture, transform * Placed(slot), tint.Faded(std::min(alpha, 1.f)));
    }
}

void Skeleton::SetSkeleton(std::string_view path) {
    m_data = &AssetCache<SkeletonData>::Inst().Get(PathIn("Skeletons", path));
    m_current = m_previous = {};
    m_fadeLeft = 0;
    m_queue.clear();
    m_skin = nullptr;
    m_ownPictures.clear();
    m_bones.resize(m_data->bones.size());
    RefreshPictures();
}

void Skeleton::Play(std::string_view animation, bool loop) {
    // Goes before the clearing, so that an unknown name throws with the queue and the present
    // animation untouched.
    Start({&AnimationNamed(animation), loop});
    m_queue.clear();
}

void Skeleton::Queue(std::string_view animation, bool loop, float delay) {
    if (m_current.animation)
        m_queue.push_back({&AnimationNamed(animation), loop, delay});
    else
        Play(animation, loop);
}

void Skeleton::Start(const Playback& playback) {
    // Only a movement that is cut short in plain sight needs smoothing. An effect that is replayed starts clean.
    const bool replayed = playback.animation == m_current.animation && !playback.loop;
    // Of two starts before the next update, the second leaves m_previous alone, so the fade still
    // leaves from the pose that was shown. Coming from rest there is no fade, as IsOver is true
    // without an animation.
    if (m_seen) {
        m_fadeLeft = replayed || m_current.IsOver() ? 0 : kFadeSeconds;
        m_previous = m_current;
    }
    m_current = playback;
    m_seen = false;
}

void Skeleton::SetSkin(std::string_view skin) {
    if (!m_data || (!skin.empty() && !m_data->skins.contains(skin)))
        ThrowMissing("skin", skin);
    m_skin = skin.empty() ? nullptr : &m_data->skins.find(skin)->second;
    RefreshPictures();
}

void Skeleton::SetSlotPicture(std::string_view slot, std::string_view picture) {
    // A null entry empties the slot, while no entry lets the skin decide. Entries last until
    // SetSkeleton.
    m_ownPictures[SlotNamed(slot)] = picture.empty() ? nullptr : &Sprites::Inst().Get(picture);
    RefreshPictures();
}

std::string_view Skeleton::Current() const {
    return m_current.animation ? m_current.animation->name : std::string_view();
}

std::string_view Skeleton::SlotPicture(std::string_view slot) const {
    const Sprite* picture = PictureIn(SlotNamed(slot));
    return picture ? picture->name : std::string_view();
}

Affine Skeleton::SlotTransform(std::string_view slot) {
    const std::size_t index = SlotNamed(slot);
    PoseBones();
    return Placed(m_data->slots[index]);
}

const SkeletonData::Animation& Skeleton::AnimationNamed(std::string_view name) const {
    if (!Has(name))
        ThrowMissing("animation", name);
    return m_data->animations.find(name)->second;
}

std::size_t Skeleton::SlotNamed(std::string_view name) const {
    const auto slot = m_data ? m_data->FindSlot(name) : std::nullopt;
    if (!slot)
        ThrowMissing("slot", name);
    return *slot;
}

void Skeleton::ThrowMissing(std::string_view kind, std::string_view name) const {
    const std::string owner = m_data ? m_data->path + ".json" : "an empty skeleton";
    throw AssetError(fmt::format("{}: {} has no {} \"{}\"", Obj().Path(), owner, kind, name));
}

// Picks for each slot its own replacement, then the skin's picture, then the slot's default, and
// widens the reach by which Draw skips a figure out of view. Callers must have made sure that
// there is data.
void Skeleton::RefreshPictures() {
    m_pictures.clear();
    m_reach = m_data->keyedPictureReach;
    for (std::size_t i = 0; i < m_data->slots.size(); ++i) {
        const Sprite* picture = m_skin && m_skin->contains(i) ? m_skin->at(i) : m_data->slots[i].picture;
        m_pictures.push_back(m_ownPictures.contains(i) ? m_ownPictures.at(i) : picture);
        m_reach = std::max(m_reach, m_data->Reach(i, m_pictures.back()));
    }
}

void Skeleton::PoseBones() {
    // A parent must stand before its children in the list, as its finished transform is read here.
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        const SkeletonData::Bone& bone = m_data->bones[i];
        Pose pose = m_current.PoseOf(i);
        // The weight falls from 1, all old pose, to 0. Pictures and alpha do not fade; they switch
        // at once.
        if (m_fadeLeft > 0)
            pose = Blend(pose, m_previous.PoseOf(i), m_fadeLeft / kFadeSeconds);
        Affine aboutJoint = Affine::From(bone.joint + pose.position, pose.rotation, pose.scale);
        // Makes the bone turn about its joint and not about the figure's origin. With the joint at
        // (10, 0) and a half turn the origin becomes (20, 0): the joint stays put and (12, 0) goes
        // to (8, 0).
        aboutJoint.origin = aboutJoint * -bone.joint;
        m_bones[i] = bone.parent ? m_bones[*bone.parent] * aboutJoint : aboutJoint;
    }
}

Affine Skeleton::Placed(const SkeletonData::Slot& slot) const {
    return slot.bone ? m_bones[*slot.bone] * slot.placement : slot.placement;
}

const Sprite* Skeleton::PictureIn(std::size_t slot) const {
    // A picture keyed by the animation wins even over one set by SetSlotPicture; m_pictures counts
    // only for slots without such keys.
    return m_current.animation ? m_current.animation->slots[slot].picture.At(m_current.time, m_pictures[slot])
                               : m_pictures[slot];
}

} // namespace posy

/*
 * Plays clips of key frames on the objects below a widget and raises the clips' events. Play looks
 * up the target of each track and applies the first pose; OnUpdate then advances the time, applies
 * the pose and raises the events that have come due. A pose or an event may run code that calls
 * Play or Stop on this same animator. m_run counts those changes, and a loop that sees another
 * number than it began with gives up, since its clip is no longer the current one.
 */
#include "runtime/anim/animator.h"

#include "runtime/anim/key_frames.h"
#include "runtime/core/resources.h"
#include "runtime/render/image.h"

#include <cmath>

namespace posy {

struct Clip {
    struct Track {
        std::string path;
        PoseKeys pose;
        KeyFrames<float> alpha, fill, active;
        KeyFrames<Color> color;
    };

    void Read(const Fields& fields) {
        length = fields.Need<float>("length");
        fields("loop", loop);
        // The length is also the divisor that wraps a loop's time, so 0 cannot be allowed.
        if (length <= 0)
            fields.Fail("length", "must be above 0");
        fields.EachNamed("tracks", [this](const std::string& path, const Fields& keys) {
            Track& track = tracks.emplace_back(Track{path});
            track.pose.Read(keys);
            track.alpha.Read(keys, "alpha");
            track.fill.Read(keys, "fill");
            track.active.Read(keys, "active");
            track.color.Read(keys, "color");
        });
        events.Read(fields, "events");
        // Playback raises events only up to the length, so a later one would never come.
        if (events && events.Keys().back().time > length)
            fields.Fail("events", "has one after the end");
    }

    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    KeyFrames<std::string> events;
};

namespace {

const Clip& ClipNamed(std::string_view name) {
    return AssetCache<Clip>::Inst().Get(PathIn("Clips", name));
}

/// The object that a track moves. It is an `AssetError` if that lacks what the track keys.
Object& TargetOf(const Clip::Track& track, Object& root) {
    Object& target = root.Child(track.path);
    if (track.fill)
        target.Get<Image>();
    if (track.color)
        target.Get<Graphic>();
    return target;
}

// The value steps and does not blend. With keys 1 at 0 s and 0 at 0.5 s, the object is active at
// 0.49 s and inactive from 0.5 s on. Before the first key, the first value holds.
bool IsActiveAt(const KeyFrames<float>& active, float time) {
    float value = active.Keys().front().value;
    for (const auto& key : active.Keys())
        value = key.time <= time ? key.value : value;
    return value != 0;
}

void Apply(const Clip::Track& track, float time, Object& target) {
    const Pose pose = track.pose.At(time, {target.Position(), target.Rotation(), target.Scale()});
    target.SetPosition(pose.position);
    target.SetRotation(pose.rotation);
    target.SetScale(pose.scale);
    target.SetAlpha(track.alpha.At(time, target.Alpha()));
    if (track.fill)
        target.Get<Image>().SetFill(track.fill.At(time));
    if (track.color)
        target.GetGraphic()->SetColor(track.color.At(time));
    if (track.active)
        target.SetActive(IsActiveAt(track.active, time));
}

} // namespace

void Animator::Configure(const Fields& settings) {
    auto names = settings.Get<std::vector<std::string>>("clips");
    settings("value", m_playOnEnable);
    if (!m_playOnEnable.empty())
        names.push_back(m_playOnEnable);
    for (const std::string& name : names) {
        // Called for its checks alone, so that a clip that does not fit the layout fails here and
        // not when it is first played.
        for (const Clip::Track& track : ClipNamed(name).tracks)
            TargetOf(track, Obj());
    }
}

void Animator::OnEnabled() {
    // A clip that was under way when the object was hidden goes on from where it stood.
    if (!m_clip && !m_playOnEnable.empty())
        Play(m_playOnEnable);
}

void Animator::OnUpdate(float seconds) {
    // Sixty frames must reach the end of a clip of one second, however the sum rounds.
    constexpr float kRoundingSlack = 1e-4f;
    if (!m_clip)
        return;
    const Clip& clip = *m_clip;
    m_time += seconds;
    const bool atEnd = m_time + kRoundingSlack >= clip.length;
    // Cleared before the pose and the events, so that a handler that calls Play does not lose its
    // new clip afterwards.
    if (atEnd && !clip.loop)
        m_clip = nullptr;
    else if (atEnd)
        m_time = std::fmod(std::max(m_time, clip.length), clip.length);
    const unsigned run = m_run;
    ApplyPose(clip, m_clip ? m_time : clip.length);
    // At the end, all events up to the length are raised before a loop starts over at the first.
    // If a handler has called Play, that call has already set m_nextEvent, and it is left alone.
    if (run == m_run && RaiseEvents(clip, atEnd ? clip.length : m_time + kRoundingSlack) && atEnd)
        m_nextEvent = 0;
}

void Animator::Play(std::string_view clip) {
    const Clip& found = ClipNamed(clip);
    // No clip is current while the targets are gathered, so a failure in TargetOf cannot leave one
    // playing with too few of them.
    m_clip = nullptr;
    ++m_run;
    m_targets.clear();
    for (const Clip::Track& track : found.tracks)
        m_targets.emplace_back(TargetOf(track, Obj()));
    m_clip = &found;
    m_name = clip;
    m_time = 0;
    m_nextEvent = 0;
    // Shows the first pose at once instead of leaving the old one until the next update.
    ApplyPose(found, 0);
}

void Animator::Stop() {
    // A clip that has just ended still owes its last events, even if its last pose hid the object.
    if (std::exchange(m_clip, nullptr))
        ++m_run;
}

float Animator::Length(std::string_view clip) {
    return ClipNamed(clip).length;
}

void Animator::OnEvent(const Tracked& owner, std::string name, Action action) {
    event.Add(owner, [name = std::move(name), action = std::move(action)](const std::string& raised) {
        if (raised == name)
            action();
    });
}

void Animator::ApplyPose(const Clip& clip, float time) {
    const unsigned run = m_run;
    // The run is checked before each index, because a pose that leads to Play replaces m_targets
    // during the loop.
    for (std::size_t i = 0; i < clip.tracks.size() && run == m_run; ++i) {
        // A target may be gone since Play; its track is then skipped.
        if (m_targets[i])
            Apply(clip.tracks[i], time, *m_targets[i]);
    }
}

bool Animator::RaiseEvents(const Clip& clip, float time) {
    const unsigned run = m_run;
    const auto events = clip.events.Keys();
    while (run == m_run && m_nextEvent < events.size() && events[m_nextEvent].time <= time)
        event(events[m_nextEvent++].value);
    return run == m_run;
}

} // namespace posy

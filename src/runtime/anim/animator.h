#pragma once

#include "runtime/core/signal.h"
#include "runtime/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace posy {

struct Clip;

/// Plays the key-frame clips of Clips/, one at a time, on its object and those below it. A clip holds its last
/// pose. Hiding the object stops it; one started on a hidden object waits until it is shown.
///
/// Layout: `"animator": true`, or `"animator": "Bob"` to play that clip whenever the object is shown, or
/// `{ "value": "Bob", "clips": ["Pop"] }`. Any clip can be played; those listed are checked with the layout.
class Animator : public Component {
public:
    void Configure(const Fields& settings) override;
    void OnEnabled() override;
    void OnUpdate(float seconds) override;
    void OnDisabled() override { Stop(); }

    /// Starts from the beginning, also if it is playing, and takes the first pose at once.
    void Play(std::string_view clip);
    /// Leaves the objects as they are, and raises no more events.
    void Stop();
    bool IsPlaying() const { return m_clip != nullptr; }
    bool IsPlaying(std::string_view clip) const { return m_clip && m_name == clip; }
    static float Length(std::string_view clip);

    /// Calls `action` at each event of that name.
    void OnEvent(const Tracked& owner, std::string name, Action action);

    /// Each named event of the clip, once in each run or loop, after the pose of its frame.
    Signal<const std::string&> event;

private:
    void ApplyPose(const Clip& clip, float time);
    bool RaiseEvents(const Clip& clip, float time);

    std::string m_playOnEnable;
    std::string m_name;
    const Clip* m_clip = nullptr;
    std::vector<Ref<Object>> m_targets; ///< One for each track.
    float m_time = 0;
    std::size_t m_nextEvent = 0;
    unsigned m_run = 0; ///< Changes when a listener or a hook starts or stops a clip under our feet.
};

} // namespace posy

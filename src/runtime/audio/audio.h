#pragma once

#include "runtime/core/context.h"
#include "runtime/core/signal.h"
#include "runtime/core/strings.h"

#include <memory>
#include <string>
#include <vector>

namespace posy {

struct AudioClip {
    std::string path; ///< "Sound/buy"
    float seconds = 0;
};

/// Plays one long clip, such as a theme.
class AudioSource : public Tracked {
public:
    /// Stops what was playing.
    void SetClip(const AudioClip* clip);
    const AudioClip* Clip() const { return m_clip; }

    /// Starts from the beginning. A paused source waits there.
    void Play();
    void SetPaused(bool paused);
    /// Seconds of frame time into the clip.
    double Position() const;
    bool IsPlaying() const;
    /// Tells one start of a clip from the next.
    int PlayCount() const { return m_playCount; }

    float volume = 1;
    bool loop = false;

private:
    double Elapsed() const;

    const AudioClip* m_clip = nullptr;
    double m_elapsedAtMark = 0;
    double m_mark = 0; ///< The frame time of the last start or pause.
    int m_playCount = 0;
    bool m_started = false;
    bool m_paused = false;
};

/// What is sounding, kept on frame time. It needs no device and opens no sound file: a `Speaker` makes it heard.
class Audio : public Singleton<Audio> {
public:
    /// The clip at a resource path, or null when none was baked. Clips last as long as the context.
    const AudioClip* FindClip(std::string_view path);

    /// The source lasts as long as the context.
    AudioSource& AddSource();
    /// The playing source with the highest volume, or null when all are silent.
    const AudioSource* LoudestSource() const;

    /// One-shots overlap freely and cannot be stopped.
    void PlayOneShot(const AudioClip& clip, float volume) const { oneShotStarted(clip, volume); }

    Signal<const AudioClip&, float> oneShotStarted;

private:
    void ReadIndex();

    NameMap<AudioClip> m_clips;
    std::vector<std::unique_ptr<AudioSource>> m_sources;
};

} // namespace posy

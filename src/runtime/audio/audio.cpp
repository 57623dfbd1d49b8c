/*
 * Works out what is sounding from the stage's time alone, without playing anything. A source
 * stores the seconds it had played at its last mark and adds the time since then, and its position
 * and whether it is playing follow from that. Audio owns the sources and reads the index of clips
 * at the first lookup.
 */
#include "runtime/audio/audio.h"

#include "runtime/core/resources.h"
#include "runtime/scene/stage.h"

#include <cmath>

namespace posy {

void AudioSource::SetClip(const AudioClip* clip) {
    m_clip = clip;
    m_started = false;
}

void AudioSource::Play() {
    m_started = m_clip != nullptr;
    m_elapsedAtMark = 0;
    m_mark = Stage::Inst().Time();
    ++m_playCount;
}

void AudioSource::SetPaused(bool paused) {
    // Must come before the other two change, since Elapsed reads both. Started at 10 and paused at
    // 13, it banks 3; resumed at 20, it is 4 seconds in at 21.
    m_elapsedAtMark = Elapsed();
    m_mark = Stage::Inst().Time();
    m_paused = paused;
}

double AudioSource::Elapsed() const {
    return m_elapsedAtMark + (m_paused ? 0 : Stage::Inst().Time() - m_mark);
}

double AudioSource::Position() const {
    if (!m_started)
        return 0;
    // Ten seconds into a clip of 4, a looping source is at 2 and any other stays at 4.
    return loop ? std::fmod(Elapsed(), m_clip->seconds) : std::min<double>(Elapsed(), m_clip->seconds);
}

bool AudioSource::IsPlaying() const {
    return m_started && !m_paused && (loop || Elapsed() < m_clip->seconds);
}

const AudioClip* Audio::FindClip(std::string_view path) {
    if (m_clips.empty())
        ReadIndex();
    const auto found = m_clips.find(path);
    return found == m_clips.end() ? nullptr : &found->second;
}

void Audio::ReadIndex() {
    constexpr char kIndex[] = "Sound/Index";
    if (!Resources::Inst().Exists(kIndex))
        return;
    Resources::Inst().ReadObject(kIndex, [this](const Fields& lengths) {
        for (const std::string& path : lengths.Keys())
            m_clips[path] = {path, lengths.Need<float>(path)};
    });
}

AudioSource& Audio::AddSource() {
    return *m_sources.emplace_back(std::make_unique<AudioSource>());
}

const AudioSource* Audio::LoudestSource() const {
    const AudioSource* loudest = nullptr;
    for (const auto& source : m_sources) {
        // Of equally loud sources the first added wins, and one at volume 0 is never chosen.
        if (source->IsPlaying() && source->volume > (loudest ? loudest->volume : 0))
            loudest = source.get();
    }
    return loudest;
}

} // namespace posy

/*
 * Plays one-shot effects and fades themes between two looping sources, which swap roles each time
 * a theme starts. InitData fills the clip table, creates the sources and loads the switches and
 * volumes; from then on the active source's presence marks the manager as ready. Effects end in
 * Play, which checks the sound switch, while music runs on one tween that a new theme replaces.
 */
#include "framework/audio/audio_manager.h"

#include "framework/data/save_data_mgr.h"

#include <cmath>
#include <limits>

namespace posy {
namespace {

constexpr float kSilenceSeconds = 1;
constexpr float kBloomSeconds = 1;
constexpr float kBurstSpacing = 0.1f;

bool ReadSwitch(const char* key) {
    return SaveDataMgr::Inst().GetIntSaveData(key, 1, std::numeric_limits<int>::min()) == 1;
}

float ReadVolume(const char* key) {
    return SaveDataMgr::Inst().GetFloatSaveData(key, 1);
}

AudioSource& AddMusicSource() {
    AudioSource& source = Audio::Inst().AddSource();
    source.loop = true;
    return source;
}

// The source is captured by value, so the fade stays with it when PlayMusic later swaps the two
// members. From 0.8 to 0, a progress of 0.25 gives 0.6.
std::function<void(float)> Fade(Ref<AudioSource> source, float from, float to) {
    return [=](float progress) { source->volume = std::lerp(from, to, progress); };
}

} // namespace

void AudioManager::InitData() {
    SoundMgr::Inst().InitData();
    m_pActiveMusic = AddMusicSource();
    m_pPreviousMusic = AddMusicSource();
    m_bMusicPlayState = ReadSwitch(SaveDataDefine::DS_MusicState);
    m_bSoundPlayState = ReadSwitch(SaveDataDefine::DS_SoundState);
    m_fSfxVolumePercent = ReadVolume("eff vol");
    m_fMusicVolumePercent = ReadVolume("music vol");
    m_fMasterVolumePercent = ReadVolume("master vol");
}

const AudioManager::Sound* AudioManager::GetClipBySoundType(SoundType type) {
    return SoundMgr::Inst().GetClipFromName(static_cast<int>(type));
}

void AudioManager::SetMusicPlayState(bool state) {
    SaveSwitch(m_bMusicPlayState, state, SaveDataDefine::DS_MusicState);
    if (!state)
        StopMusic();
}

void AudioManager::SetSoundPlayState(bool state) {
    SaveSwitch(m_bSoundPlayState, state, SaveDataDefine::DS_SoundState);
}

void AudioManager::SaveSwitch(bool& current, bool state, const char* key) {
    // Before InitData neither the switch nor the save changes; afterwards a repeated state is not
    // written again.
    if (IsReady() && std::exchange(current, state) != state)
        SaveDataMgr::Inst().SetIntSaveData(key, state ? 1 : 0);
}

void AudioManager::PlayEffectSound(SoundType type, bool delay) {
    if (!m_bSoundPlayState)
        return;
    const Sound* sound = GetClipBySoundType(type);
    m_nPlayClipTimes = sound && sound == m_pPlayClip ? m_nPlayClipTimes + 1 : 0;
    m_pPlayClip = sound;
    if (!sound || !delay)
        return PlayLatestEffect();
    // A clip of 0.5 seconds waits 0.05 seconds on the first request, 0.1 on the second in a row
    // and 0.15 on the third.
    const float wait = static_cast<float>(m_nPlayClipTimes + 1) * kBurstSpacing * sound->clip->seconds;
    Delay(*this, wait, [this] { PlayLatestEffect(); });
}

void AudioManager::PlayClipAtPoint(const Sound* sound, Vec2 position, float volume) const {
    // Four world units from the centre leave a quarter of the volume. The lower bound of 1
    // prevents amplification, and a division by zero at the centre itself.
    Play(sound, volume / std::max(1.f, glm::length(position) / kUnitsPerWorldUnit));
}

void AudioManager::Play(const Sound* sound, float volume) const {
    // Delayed effects need this check too, because the switch may have gone off while they waited.
    if (!sound || !m_bSoundPlayState)
        return;
    Audio::Inst().PlayOneShot(*sound->clip, volume);
    effectStarted(sound->name);
}

void AudioManager::PlayMusic(SoundType theme, float fadeDuration, MusicStart start) {
    const Sound* sound = GetClipBySoundType(theme);
    if (!sound || !m_bMusicPlayState)
        return;
    std::swap(m_pActiveMusic, m_pPreviousMusic);
    m_pActiveMusic->SetClip(sound->clip);
    m_pActiveMusic->SetPaused(false);
    m_pActiveMusic->volume = 0;

    const float fullVolume = m_fMusicVolumePercent * m_fMasterVolumePercent;
    m_pMusicFade.Kill();
    m_pMusicFade = Schedule(*this).Progress(fadeDuration, Fade(m_pPreviousMusic, fullVolume, 0));
    const auto fadeIn = Fade(m_pActiveMusic, 0, fullVolume);
    if (start == MusicStart::AtOnce) {
        m_pActiveMusic->Play();
        m_pMusicFade.With().Progress(fadeDuration, fadeIn);
    } else {
        // The first theme of a run follows no other, and comes in at its full volume.
        const float bloomSeconds = m_pPreviousMusic->Clip() ? kBloomSeconds : 0;
        // With a fade-out of one second, a later theme starts after two seconds and reaches full
        // volume after three.
        m_pMusicFade.Wait(kSilenceSeconds).Call([this] { m_pActiveMusic->Play(); }).Progress(bloomSeconds, fadeIn);
    }
}

void AudioManager::StopMusic() {
    if (!IsReady())
        return;
    // Either source may be audible during a fade, so both are paused; ResumeMusic lets only the
    // active one go on.
    m_pActiveMusic->SetPaused(true);
    m_pPreviousMusic->SetPaused(true);
}

void AudioManager::ResumeMusic() {
    if (IsReady() && m_bMusicPlayState)
        m_pActiveMusic->SetPaused(false);
}

std::optional<std::string> AudioManager::AudibleMusic() const {
    const AudioSource* source = Audio::Inst().LoudestSource();
    const Sound* sound = source ? SoundMgr::Inst().FindByClip(source->Clip()) : nullptr;
    return sound ? std::optional(sound->name) : std::nullopt;
}

} // namespace posy

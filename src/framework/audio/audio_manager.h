#pragma once

#include "framework/audio/sound_type.h"
#include "runtime/anim/tween.h"
#include "runtime/audio/audio.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace posy {

/// Plays the effects and fades the themes, under the player's two switches. It is silent until `InitData`.
class AudioManager : public Singleton<AudioManager> {
public:
    /// Once, after the tables are loaded.
    void InitData();

    bool GetMusicPlayState() const { return m_bMusicPlayState; }
    bool GetSoundPlayState() const { return m_bSoundPlayState; }
    /// Off silences the music. On starts none: follow it with `MusicManager`'s `ResetMusicPlay` and `PlayMusic`.
    void SetMusicPlayState(bool state);
    void SetSoundPlayState(bool state);

    /// With `delay`, a burst of requests for one sound is spread out, a tenth of its length apart.
    void PlayEffectSound(SoundType type, bool delay = false);

    enum class MusicStart { AtOnce, AfterSilence };
    /// Fades the current theme out and `theme` in, from its beginning.
    void PlayMusic(SoundType theme, float fadeDuration, MusicStart start);
    /// For the next theme that starts.
    void setMusicVolume(float volume) { m_fMusicVolumePercent = volume; }
    /// Pauses the theme, also one that has yet to fade in.
    void StopMusic();
    /// Does nothing while the music switch is off.
    void ResumeMusic();

    /// The name of the theme that can be heard now.
    std::optional<std::string> AudibleMusic() const;

    Signal<const std::string&> effectStarted;

private:
    struct Sound {
        std::string name;
        const AudioClip* clip = nullptr;
    };

    bool IsReady() const { return static_cast<bool>(m_pActiveMusic); }
    const Sound* FindSound(SoundType type) const;
    void SaveSwitch(bool& current, bool state, const char* key);
    void PlayLatestEffect();

    std::unordered_map<int, Sound> m_pSounds;
    Ref<AudioSource> m_pActiveMusic;
    Ref<AudioSource> m_pPreviousMusic;
    Tween m_pMusicFade;
    const Sound* m_pPlayClip = nullptr; ///< Of the latest effect request.
    int m_nPlayClipTimes = 0;           ///< How often in a row that request was repeated.
    float m_fSfxVolumePercent = 1;
    float m_fMusicVolumePercent = 1;
    float m_fMasterVolumePercent = 1;
    bool m_bMusicPlayState = true;
    bool m_bSoundPlayState = true;
};

} // namespace posy

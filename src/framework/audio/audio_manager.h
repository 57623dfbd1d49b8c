#pragma once

#include "framework/audio/sound_mgr.h"
#include "framework/audio/sound_type.h"
#include "runtime/anim/tween.h"
#include "runtime/audio/audio.h"

#include <optional>
#include <string>

namespace posy {

/// Plays the effects and fades the themes, under the player's two switches. It is silent until `InitData`.
class AudioManager : public Singleton<AudioManager> {
public:
    using Sound = SoundMgr::Sound;

    /// Once, after the tables are loaded.
    void InitData();

    bool GetMusicPlayState() const { return m_bMusicPlayState; }
    bool GetSoundPlayState() const { return m_bSoundPlayState; }
    /// Off silences the music. On starts none: follow it with `MusicManager`'s `ResetMusicPlay` and `PlayMusic`.
    void SetMusicPlayState(bool state);
    void SetSoundPlayState(bool state);

    /// Null for a sound without a clip.
    static const Sound* GetClipBySoundType(SoundType type);
    /// With `delay`, a burst of requests for one sound is spread out, a tenth of its length apart.
    void PlayEffectSound(SoundType type, bool delay = false);
    /// Plays at once, and leaves a delayed burst as it is.
    void PlaySound2D(SoundType type) const { Play(GetClipBySoundType(type), m_fSfxVolumePercent); }
    /// Plays at a point of the world: at `volume` within a world unit of the screen's centre, and fainter beyond.
    void PlayClipAtPoint(const Sound* sound, Vec2 position, float volume) const;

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
    bool IsReady() const { return static_cast<bool>(m_pActiveMusic); }
    void SaveSwitch(bool& current, bool state, const char* key);
    void PlayLatestEffect() const { Play(m_pPlayClip, m_fSfxVolumePercent); }
    void Play(const Sound* sound, float volume) const;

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

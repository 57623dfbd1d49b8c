#pragma once

#include "framework/audio/sound_type.h"
#include "runtime/core/context.h"

#include <string>

namespace posy {

/// Makes the music follow the scene.
class MusicManager : public Singleton<MusicManager> {
public:
    void InitData();

    /// Starts the scene's theme, unless it was the last one chosen. A scene without one keeps what is playing.
    void PlayMusic();
    /// Lets the next `PlayMusic` start the same theme again.
    void ResetMusicPlay() { m_eChosenTheme = SoundType::None; }

private:
    void OnSceneLoaded();

    std::string m_sSceneName;
    SoundType m_eChosenTheme = SoundType::None;
};

} // namespace posy

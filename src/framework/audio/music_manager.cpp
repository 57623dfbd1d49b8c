/*
 * Watches scene loads and, after a short delay, asks AudioManager for the theme that the table
 * gives for the scene. The last chosen theme is remembered, so choosing it again does not restart
 * it.
 */
#include "framework/audio/music_manager.h"

#include "framework/audio/audio_manager.h"
#include "runtime/scene/stage.h"

#include <algorithm>
#include <array>

namespace posy {
namespace {

constexpr float kChoiceDelaySeconds = 0.2f;
constexpr float kFadeSeconds = 1;

struct SceneMusic {
    std::string_view scene;
    SoundType theme;
    float volume;
    AudioManager::MusicStart start = AudioManager::MusicStart::AfterSilence;
};

constexpr std::array kSceneMusic{
    SceneMusic{"HomeScene", SoundType::bgm_startTheme, 0.8f, AudioManager::MusicStart::AtOnce},
    SceneMusic{"ModelFindMapScene", SoundType::bgm_exploreTheme, 0.6f},
    SceneMusic{"FlowerShopScene", SoundType::bgm_flowerShopTheme, 0.45f},
    SceneMusic{"LandScene", SoundType::bgm_mapTheme, 0.5f},
};

} // namespace

void MusicManager::InitData() {
    Stage::Inst().sceneLoaded.Add(*this, [this] { OnSceneLoaded(); });
    // The signal reports later loads; this call covers the scene that is already up.
    OnSceneLoaded();
}

void MusicManager::OnSceneLoaded() {
    const std::string& name = Stage::Inst().SceneName();
    if (std::exchange(m_sSceneName, name) != name)
        Delay(*this, kChoiceDelaySeconds, [this] { PlayMusic(); });
}

void MusicManager::PlayMusic() {
    // The name is read when the delay ends, so after two scene changes within 0.2 seconds both
    // calls look up the newer scene.
    const auto music = std::ranges::find(kSceneMusic, Stage::Inst().SceneName(), &SceneMusic::scene);
    if (music == kSceneMusic.end())
        return ResetMusicPlay();
    if (std::exchange(m_eChosenTheme, music->theme) == music->theme)
        return;
    // Set first, because PlayMusic reads the volume when it builds the fades.
    AudioManager::Inst().setMusicVolume(music->volume);
    AudioManager::Inst().PlayMusic(music->theme, kFadeSeconds, music->start);
}

} // namespace posy

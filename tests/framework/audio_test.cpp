/*
 * Runs the audio manager against a simulated device and checks what can be heard: which effects
 * start, which theme sounds, how loud it is and how far it has played. Scenes choose the theme,
 * while effects and music each have a switch that is saved with the player's entries. The tests
 * drive time with Wait and sample in the middle of a fade or delay, so the order of requests and
 * waits is part of each check.
 */
#include "framework/audio/audio_manager.h"
#include "framework/audio/music_manager.h"
#include "runtime/core/resources.h"
#include "runtime/scene/stage.h"
#include "support/rules_test.h"

namespace posy {
namespace {

using ::testing::ElementsAre;

/// The fixture's effects are one second long, and `car_move` has a row but no clip.
class AudioTest : public RulesTest {
protected:
    void Start() {
        Launch();
        // Only effects started after Launch are noted, by name and in the order in which they
        // start.
        Sound().effectStarted.Add(listener, [this](const std::string& name) { effects.push_back(name); });
    }

    static AudioManager& Sound() { return AudioManager::Inst(); }
    static std::string Music() { return Sound().AudibleMusic().value_or("silence"); }
    static float Volume() { return Audio::Inst().LoudestSource()->volume; }
    static double Position() { return Audio::Inst().LoudestSource()->Position(); }

    // Overrides the scene's resource with a bare one before loading it, so that only the scene's
    // name can influence the music.
    void Enter(const std::string& scene, double seconds) {
        Resources::Inst().Override("Scenes/" + scene, R"({"name": "Scene"})");
        Stage::Inst().LoadScene("Scenes/" + scene);
        Wait(seconds);
    }

    static void SwitchMusicOn() {
        Sound().SetMusicPlayState(true);
        MusicManager::Inst().ResetMusicPlay();
        MusicManager::Inst().PlayMusic();
    }

    Tracked listener;
    std::vector<std::string> effects;
};

// The device is booted but the game is not launched, so even switching the music off must leave no
// saved entry.
TEST_F(AudioTest, DoesNothingBeforeItIsSetUp) {
    device.Boot();
    Sound().PlayEffectSound(SoundType::buy, true);
    Sound().SetMusicPlayState(false);
    Sound().ResumeMusic();
    Wait(1);
    EXPECT_EQ(Music(), "silence");
    EXPECT_EQ(Entry("DS_MusicState"), "<none>");
}

TEST_F(AudioTest, SwitchesAreSavedWhenTheyChangeAndOnOnlyAtOne) {
    // Only a saved 1 means on, so 2 reads as off.
    SetEntry("DS_MusicState", 2);
    Start();
    EXPECT_FALSE(Sound().GetMusicPlayState());
    // The switch is already on, so setting it again must write nothing.
    Sound().SetSoundPlayState(true);
    EXPECT_EQ(Entry("DS_SoundState"), "<none>");

    // This effect is still waiting when the switch goes off, and must then be dropped rather than
    // played late.
    Sound().PlayEffectSound(SoundType::buy, true);
    Sound().SetSoundPlayState(false);
    Sound().PlayEffectSound(SoundType::buy);
    Sound().SetMusicPlayState(true);
    Wait(1);
    EXPECT_THAT(effects, ElementsAre());
    Restart();
    EXPECT_TRUE(Sound().GetMusicPlayState());
    EXPECT_FALSE(Sound().GetSoundPlayState());
}

TEST_F(AudioTest, SpreadsABurstOfDelayedEffects) {
    Start();
    for (const bool delay : {true, true, true, false, true})
        Sound().PlayEffectSound(SoundType::buy, delay);
    // Samples fall at 0.05 s, 0.15 s and so on. The undelayed fourth request is heard in the first
    // sample and the three before it follow a tenth apart. The fifth comes a tenth later than the
    // next free turn, because the fourth used up a turn too: hence 4, 4, 5.
    std::vector<std::size_t> heardByTenths;
    Wait(0.05);
    for (int tenth = 0; tenth < 6; ++tenth, Wait(0.1))
        heardByTenths.push_back(effects.size());
    EXPECT_THAT(heardByTenths, ElementsAre(1, 2, 3, 4, 4, 5));
}

TEST_F(AudioTest, ADelayedEffectPlaysTheLatestRequestIfThatHasAClip) {
    Start();
    // With None or car_move as the later request nothing is heard, not even the waiting buy. With
    // tankuang_pop both the direct request and the delayed one play it, which gives the two
    // entries.
    for (const SoundType later : {SoundType::None, SoundType::car_move, SoundType::tankuang_pop}) {
        Sound().PlayEffectSound(SoundType::buy, true);
        Sound().PlayEffectSound(later);
        Wait(0.15);
    }
    EXPECT_THAT(effects, ElementsAre("tankuang_pop", "tankuang_pop"));
}

TEST_F(AudioTest, MusicFollowsTheScenes) {
    Start();
    Enter("HomeScene", 0.7);
    EXPECT_NEAR(Volume(), 0.4, 0.03);
    Enter("GameLoadScene", 2);
    EXPECT_EQ(Music(), "bgm_startTheme");
    EXPECT_FLOAT_EQ(Volume(), 0.8f);

    // The old theme still fades at 0.7 s, both are silent at 1.7 s, and at 2.7 s the new one is
    // halfway to its full 0.5.
    Enter("LandScene", 0.7);
    EXPECT_EQ(Music(), "bgm_startTheme");
    Wait(1);
    EXPECT_EQ(Music(), "silence");
    Wait(1);
    EXPECT_NEAR(Volume(), 0.25, 0.03);
    // The theme began about 2.2 s after the scene did, so it has run for 60.5 s; a position of
    // 10.5 shows that it loops.
    Wait(60);
    EXPECT_EQ(Music(), "bgm_mapTheme");
    EXPECT_NEAR(Position(), 10.5, 0.1);

    Enter("GameLoadScene", 1);
    Enter("LandScene", 3.2);
    EXPECT_NEAR(Position(), 1, 0.1) << "a reload starts the theme again";
}

// Half of the map theme's full 0.5 is expected, whatever volume the start theme had reached when
// its scene was left.
TEST_F(AudioTest, AThemeLeftWhileItFadesInFadesOutFromTheFullVolumeOfTheNext) {
    Start();
    Enter("HomeScene", 0.5);
    Enter("LandScene", 0.7);
    EXPECT_EQ(Music(), "bgm_startTheme");
    EXPECT_NEAR(Volume(), 0.25, 0.01);
}

TEST_F(AudioTest, APauseHoldsTheThemeEvenBeforeItHasFadedIn) {
    Start();
    Enter("LandScene", 1);
    Sound().StopMusic();
    // The long pause must not count as playing time: two seconds after the resume the theme stands
    // at 2 s.
    Wait(30);
    EXPECT_EQ(Music(), "silence");
    Sound().ResumeMusic();
    Wait(2);
    EXPECT_NEAR(Position(), 2, 0.01);
}

TEST_F(AudioTest, MusicNeverSoundsWhileItsSwitchIsOff) {
    SetEntry("DS_MusicState", 0);
    Start();
    Enter("LandScene", 4);
    EXPECT_EQ(Music(), "silence");
    SwitchMusicOn();
    Wait(2.1);
    EXPECT_FLOAT_EQ(Volume(), 0.5f);

    // The four times switch the music off at different stages of its start, from at once to after
    // it has begun to sound. ResumeMusic must not bring it back, and checking each frame catches
    // even a brief sound.
    for (const double onFor : {0.0, 0.5, 1.5, 2.5}) {
        SwitchMusicOn();
        Wait(onFor);
        Sound().SetMusicPlayState(false);
        Sound().ResumeMusic();
        for (int frame = 0; frame < 240; ++frame, device.RunFrame())
            ASSERT_EQ(Music(), "silence") << "after " << onFor << " s on";
    }
    SwitchMusicOn();
    Wait(3.1);
    EXPECT_EQ(Music(), "bgm_mapTheme");
}

TEST_F(AudioTest, DirectEffectsFadeWithDistanceObeyTheSwitchAndLeaveADelayedOneAlone) {
    Start();
    std::vector<float> volumes;
    Audio::Inst().oneShotStarted.Add(listener, [&](const AudioClip&, float volume) { volumes.push_back(volume); });
    const auto* pop = AudioManager::GetClipBySoundType(SoundType::tankuang_pop);
    Sound().PlayEffectSound(SoundType::buy, true);
    Sound().PlaySound2D(SoundType::car_move);
    Sound().PlaySound2D(SoundType::tankuang_pop);
    for (const Vec2 position : {Vec2{0, 0}, Vec2{0, -400}})
        Sound().PlayClipAtPoint(pop, position, 0.5f);
    Wait(0.15);
    Sound().SetSoundPlayState(false);
    Sound().PlaySound2D(SoundType::buy);
    Sound().PlayClipAtPoint(pop, {0, 0}, 1);
    // car_move adds nothing. The pop plays at 1, then at 0.5 where the distance is zero, and at a
    // quarter of that 400 away. The last 1 is the delayed buy, which the direct pop did not
    // replace; the calls after the switch went off add nothing.
    EXPECT_THAT(volumes, ElementsAre(1, 0.5f, 0.125f, 1));
    EXPECT_EQ(effects.back(), "buy");
}

} // namespace
} // namespace posy

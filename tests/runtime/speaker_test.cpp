/*
 * Plays sounds through a real Speaker and judges them by the raw samples that SDL's disk driver
 * writes to a file. UseDriver must come before the Speaker is built, as SDL reads the driver from
 * the environment when it opens audio. Eventually runs frames while it polls, since the sound
 * comes out in real time and not at a fixed frame.
 */
#include "runtime/audio/audio.h"
#include "runtime/audio/speaker.h"
#include "runtime/scene/stage.h"
#include "support/device_test.h"

#include <unistd.h>

#include <fstream>

namespace posy {
namespace {

using namespace std::chrono_literals;

/// Listens to the real mixer, through the SDL driver that writes its output to a file.
class SpeakerTest : public DeviceTest {
protected:
    ~SpeakerTest() override {
        // The environment outlasts the test, so the silent driver is put back for those that
        // follow.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::remove(m_output);
    }

    void UseDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", m_output.c_str(), 1);
    }

    /// Whether the last fifth of a second holds any sound.
    bool IsSounding() const {
        // 44100 samples a second at 4 bytes each (two channels of 16 bits), a fifth of which is
        // 35280 bytes.
        std::string tail(44100 * 4 / 5, '\0');
        std::ifstream file(m_output, std::ios::binary);
        // With a missing or shorter file the seek fails and nothing is read, so the tail stays
        // zero and counts as silence.
        file.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));
        return tail.find_first_not_of('\0') != std::string::npos;
    }

    bool Eventually(const std::function<bool()>& condition) {
        // Gives up after 1000 waits of 10 ms, ten seconds at the least.
        for (int tries = 0; tries < 1000; ++tries) {
            // A frame is run only while the stage is not paused, but the waiting goes on so that
            // the output can fall silent.
            if (!Stage::Inst().IsPaused())
                device.RunFrame();
            if (condition())
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
    bool Becomes(bool sounding) {
        return Eventually([&] { return IsSounding() == sounding; });
    }

private:
    // The process id keeps test runs side by side out of each other's file.
    std::filesystem::path m_output = std::filesystem::temp_directory_path() / fmt::format("posy-lane-{}.raw", getpid());
};

TEST_F(SpeakerTest, PlaysOneShotsAndThemesButNotInTheBackground) {
    UseDriver("disk");
    const Speaker speaker;
    Audio::Inst().PlayOneShot(*Audio::Inst().FindClip("Sound/buy"), 1);
    EXPECT_TRUE(Becomes(true));
    EXPECT_TRUE(Becomes(false));

    AudioSource& source = Audio::Inst().AddSource();
    source.SetClip(Audio::Inst().FindClip("Sound/bgm_mapTheme"));
    source.Play();
    EXPECT_TRUE(Becomes(true));
    Stage::Inst().Pause();
    EXPECT_TRUE(Becomes(false));
    Stage::Inst().Resume();
    EXPECT_TRUE(Becomes(true));
    source.SetPaused(true);
    EXPECT_TRUE(Becomes(false));
    EXPECT_THAT(log.Take(), ::testing::IsEmpty());
}

TEST_F(SpeakerTest, WarnsOnceWhenThereIsNoDevice) {
    UseDriver("absent");
    const Speaker speaker;
    // Take empties the log at each try, so the later check sees only what came after this warning.
    EXPECT_TRUE(Eventually([&] { return log.Take().size() == 1; }));
    Audio::Inst().PlayOneShot(*Audio::Inst().FindClip("Sound/buy"), 1);
    Wait(1);
    EXPECT_THAT(log.Take(), ::testing::IsEmpty());
}

} // namespace
} // namespace posy

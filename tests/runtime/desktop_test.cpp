#include "runtime/host/desktop.h"

#include "runtime/anim/tween.h"
#include "runtime/core/log.h"
#include "runtime/host/desktop_window.h"
#include "runtime/host/host.h"
#include "runtime/host/store/preference_store.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/input.h"
#include "support/file_size_limit.h"
#include "support/no_free_descriptor.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

namespace posy {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// The real desktop host, in a window of the offscreen driver, with a save folder of its own.
class DesktopTest : public testing::Test {
protected:
    DesktopTest() {
        setenv("XDG_DATA_HOME", m_home.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("XDG_CURRENT_DESKTOP");
    }
    ~DesktopTest() override { std::filesystem::remove_all(m_home); }

    static int Play(std::function<void()> start, Host* host = nullptr) {
        return RunDesktopGame({"Test", "game", "app_icon", std::move(start), host});
    }

    /// Gives the store more to write than `fullDisk` lets a file hold, and has each quit call `onQuit` and then save.
    static void FillTheDisk(std::optional<FileSizeLimit>& fullDisk, std::function<void()> onQuit) {
        PreferenceStore& store = Context::Env().store;
        store.Set("gold", std::string(100'000, '5'));
        fullDisk.emplace(10'000);
        Stage::Inst().quitting.Add(Stage::Inst(), [&store, onQuit = std::move(onQuit)] {
            onQuit();
            store.Save();
        });
    }

    const std::filesystem::path m_home = testing::TempDir() + "posy-desktop-" + std::to_string(getpid());
    LogCapture log;
};

struct Counts {
    int frames = 0;
    int backKeys = 0;
};

/// Counts the frames and the back keys that it reads, into what outlives the game.
class Watcher : public Component {
public:
    explicit Watcher(Counts& counts) : m_counts(counts) {}

    void OnUpdate(float) override {
        ++m_counts.frames;
        m_counts.backKeys += Input::Inst().TakeBackKey() ? 1 : 0;
    }

private:
    Counts& m_counts;
};

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

void CloseTheWindow() {
    SDL_Event quit{};
    quit.type = SDL_QUIT; // What closing the last window turns into.
    SDL_PushEvent(&quit);
}

SDL_Event EscapeKey(bool isRepeat) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = isRepeat ? 1 : 0;
    event.key.keysym.sym = SDLK_ESCAPE;
    return event;
}

/// It ends as a quit does, whose save notes for the next start what the player was not yet told.
TEST_F(DesktopTest, AFrameThatThrowsEndsTheGameWithItsSaveWritten) {
    RecordingHost phone;
    int quits = 0;
    const auto start = [&] {
        EXPECT_EQ(&Context::Env().host, &phone);
        Context::Env().store.Set("gold", std::int64_t{5});
        Stage::Inst().quitting.Add(Stage::Inst(), [&quits] { ++quits; });
        Delay(Stage::Inst().Root(), 0, [] { throw std::runtime_error("a broken frame"); });
    };
    EXPECT_EQ(Play(start, &phone), EXIT_FAILURE);
    EXPECT_EQ(quits, 1);
    EXPECT_THAT(log.Take(), testing::Contains("Test: a broken frame"));
    EXPECT_TRUE(PreferenceStore(m_home / "game/save.db").Find("gold"));
}

TEST_F(DesktopTest, LosingTheWindowPausesAndSleepsAndEscapeIsTheBackKey) {
    struct Pause {
        int framesBefore = 0;
        int framesAfter = 0;
        double cpuSeconds = 0;
    };
    std::vector<Pause> pauses;
    Counts counts;
    bool screenSaverAllowed = false;
    std::jthread window;
    const auto start = [&] {
        screenSaverAllowed = SDL_IsScreenSaverEnabled() == SDL_TRUE;
        Stage::Inst().Root().AddChild("Watcher").Add<Watcher>(counts);
        Stage::Inst().paused.Add(Stage::Inst(), [&] { pauses.push_back({counts.frames, 0, -ThreadSeconds()}); });
        Stage::Inst().resumed.Add(Stage::Inst(), [&] {
            pauses.back().framesAfter = counts.frames;
            pauses.back().cpuSeconds += ThreadSeconds();
        });
        // What a window manager and a player would do, while the frame loop runs.
        window = std::jthread([] {
            const auto send = [](SDL_Event event) {
                SDL_PushEvent(&event);
                std::this_thread::sleep_for(300ms);
            };
            for (const auto [lose, regain] : {std::pair{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                                              std::pair{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}}) {
                send(WindowEvent(lose));
                send(WindowEvent(regain));
            }
            send(EscapeKey(false));
            send(EscapeKey(true));
            CloseTheWindow();
        });
    };
    EXPECT_EQ(Play(start), EXIT_SUCCESS);
    EXPECT_TRUE(screenSaverAllowed);
    ASSERT_EQ(pauses.size(), 2u);
    for (const Pause& pause : pauses) {
        EXPECT_EQ(pause.framesAfter, pause.framesBefore) << "A paused game runs no frames.";
        EXPECT_LT(pause.cpuSeconds, 0.1) << "A paused game sleeps through its 0.3 s.";
    }
    EXPECT_GT(counts.frames, pauses.back().framesAfter);
    EXPECT_EQ(counts.backKeys, 1) << "A key that repeats is not pressed again.";
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

// A closed terminal, an interrupt, a termination and a quit from the keyboard all end the game as closing its window
// does, which saves. One that follows (a logout sends two) waits for that save, whether the quit is yet to begin or
// its save is being written.
TEST_F(DesktopTest, EachSignalToEndIsAQuit) {
    const struct {
        std::vector<int> before;
        int whileSaving;
    } cases[] = {
        {{SIGHUP}, 0}, {{SIGINT}, 0}, {{SIGTERM}, 0}, {{SIGQUIT}, 0}, {{SIGTERM, SIGHUP}, 0}, {{SIGTERM}, SIGTERM},
    };
    for (const auto& [before, whileSaving] : cases) {
        SCOPED_TRACE(testing::PrintToString(before) + " then " + std::to_string(whileSaving));
        int quits = 0;
        const auto start = [&] {
            PreferenceStore& store = Context::Env().store;
            store.Set("gold", std::int64_t{5});
            Stage::Inst().quitting.Add(Stage::Inst(), [&, whileSaving] {
                ++quits;
                if (whileSaving)
                    kill(getpid(), whileSaving);
                store.Save();
            });
            Delay(Stage::Inst().Root(), 0.1f, [&before] {
                for (const int signal : before)
                    kill(getpid(), signal);
            });
        };
        EXPECT_EQ(Play(start), EXIT_SUCCESS);
        EXPECT_EQ(quits, 1);
        EXPECT_TRUE(PreferenceStore(m_home / "game/save.db").Find("gold"));
        std::filesystem::remove_all(m_home);
    }
}

/// Nobody may be at the window to read why, so a signal's quit whose save fails ends at once, and in a failure.
TEST_F(DesktopTest, ASignalWhoseSaveFailsEndsTheGameAtOnceInAFailure) {
    int quits = 0;
    std::optional<FileSizeLimit> fullDisk;
    const auto start = [&] {
        FillTheDisk(fullDisk, [&] { ++quits; });
        Delay(Stage::Inst().Root(), 0.1f, [] { kill(getpid(), SIGTERM); });
    };
    EXPECT_EQ(Play(start), EXIT_FAILURE);
    fullDisk.reset();
    EXPECT_EQ(quits, 1);
    log.Take();
}

/// The first quit whose save fails leaves the window open for the game to say why; the next one ends the game, with
/// a failure unless its own write landed.
TEST_F(DesktopTest, AQuitWhoseSaveFailsWaitsForASecondAndEndsInAFailure) {
    for (const bool mendedBeforeTheSecond : {false, true}) {
        int quits = 0;
        std::optional<FileSizeLimit> fullDisk;
        const auto start = [&] {
            FillTheDisk(fullDisk, [&] {
                if (++quits == 2 && mendedBeforeTheSecond)
                    fullDisk.reset();
            });
            Delay(Stage::Inst().Root(), 0.1f, CloseTheWindow);
            Delay(Stage::Inst().Root(), 0.5f, CloseTheWindow);
        };
        EXPECT_EQ(Play(start), mendedBeforeTheSecond ? EXIT_SUCCESS : EXIT_FAILURE);
        fullDisk.reset();
        EXPECT_EQ(quits, 2);
        const auto logged = log.Take();
        EXPECT_EQ(std::ranges::any_of(
                      logged, [](const std::string& line) { return line.find("is lost") != std::string::npos; }),
                  !mendedBeforeTheSecond);
        EXPECT_EQ(PreferenceStore(m_home / "game/save.db").Find("gold") != nullptr, mendedBeforeTheSecond);
    }
}

/// A limit on a file's size (`ulimit -f`) that the first write passes fails that write as a full disk does, rather
/// than end the game at it with nothing said. The game itself must see to that: here nothing else ignores the signal.
TEST_F(DesktopTest, AWriteOverTheLimitOfAFilesSizeFailsAndIsTold) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [] {
        std::signal(SIGXFSZ, SIG_DFL);
        std::exit(Play([] {
            PreferenceStore& store = Context::Env().store;
            store.Set("gold", std::string(100'000, '5'));
            const rlimit limit{10'000, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
            Stage::Inst().quitting.Add(Stage::Inst(), [&store] { store.Save(); });
            Delay(Stage::Inst().Root(), 0.1f, CloseTheWindow);
            Delay(Stage::Inst().Root(), 0.5f, CloseTheWindow);
        }));
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(EXIT_FAILURE), "Could not save to .*save.db:(.|\n)*is lost");
}

/// A game that has stopped answering, or a disk that does not, keeps the second signal waiting only a few seconds.
TEST_F(DesktopTest, ASecondSignalEndsAGameThatDoesNotAnswer) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [] {
        Play([] {
            Delay(Stage::Inst().Root(), 0.1f, [] {
                kill(getpid(), SIGTERM);
                kill(getpid(), SIGTERM);
                std::this_thread::sleep_for(1min); // A frame that hangs.
            });
        });
        std::_Exit(EXIT_SUCCESS);
    };
    EXPECT_EXIT(play(), testing::KilledBySignal(SIGTERM), "");
}

// The freedesktop rules ignore a value that is empty or relative, which would put the save at the root of the file
// system, or give each folder that the game is started from a save of its own.
TEST_F(DesktopTest, TheSaveIsInTheUsersDataFolder) {
    const std::string home = std::getenv("HOME");
    setenv("HOME", m_home.c_str(), 1);
    const std::filesystem::path dataHome = m_home / "data";
    const struct {
        const char* value;
        std::filesystem::path folder;
    } cases[] = {
        {nullptr, m_home / ".local/share"},
        {"", m_home / ".local/share"},
        {"data", m_home / ".local/share"},
        {dataHome.c_str(), dataHome},
    };
    for (const auto& [value, folder] : cases) {
        value ? setenv("XDG_DATA_HOME", value, 1) : unsetenv("XDG_DATA_HOME");
        std::filesystem::path file;
        const auto start = [&file] {
            file = Context::Env().store.File();
            CloseTheWindow();
        };
        SCOPED_TRACE(value ? value : "unset");
        EXPECT_EQ(Play(start), EXIT_SUCCESS);
        EXPECT_EQ(file, folder / "game/save.db");
    }
    setenv("HOME", home.c_str(), 1);
}

/// The game speaks the system's language until the player picks one, and so does the box of a refused start, which
/// cannot read the player's choice in the save: each setting as gettext reads them.
TEST_F(DesktopTest, TheGameSpeaksTheSystemsLanguage) {
    constexpr std::array<const char*, 4> kVariables = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    const struct {
        std::array<const char*, 4> values;
        const char* spoken;
    } cases[] = {
        {{nullptr, nullptr, "zh_CN.UTF-8", nullptr}, "zh"},
        {{"zh_TW.UTF-8", nullptr, "en_US.UTF-8", nullptr}, "zh"},
        {{nullptr, "zh_CN.UTF-8", "en_GB.UTF-8", nullptr}, "zh"},
        {{nullptr, nullptr, "en_GB.UTF-8", "zh_CN:en"}, "zh"},
        {{"en_US.UTF-8", nullptr, "zh_CN.UTF-8", nullptr}, "en"},
        {{nullptr, nullptr, "C", "zh_CN"}, "C"},
        {{nullptr, nullptr, nullptr, nullptr}, "C"},
    };
    for (const auto& each : cases) {
        std::string settings;
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            each.values[i] ? setenv(kVariables[i], each.values[i], 1) : unsetenv(kVariables[i]);
            settings += fmt::format("{}={} ", kVariables[i], each.values[i] ? each.values[i] : "(unset)");
        }
        std::string spoken;
        EXPECT_EQ(Play([&spoken] {
                      spoken = Context::Env().locale;
                      CloseTheWindow();
                  }),
                  EXIT_SUCCESS);
        EXPECT_EQ(spoken, each.spoken) << settings;
    }
}

TEST_F(DesktopTest, NoDisplayOrNoOpenGlIsAClearMessageAndAFailure) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // A new process, which no earlier choice of driver has touched.
    const struct {
        const char* videoDriver;
        const char* eglLibrary;
        const char* message;
    } cases[] = {
        {nullptr, nullptr, "Test: cannot open .*display"},
        {"offscreen", "/nowhere/libEGL.so", "Test: cannot open a window with OpenGL: .*EGL"},
    };
    for (const auto& each : cases) {
        const auto play = [&] {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            each.videoDriver ? setenv("SDL_VIDEODRIVER", each.videoDriver, 1) : unsetenv("SDL_VIDEODRIVER");
            each.eglLibrary ? setenv("SDL_VIDEO_EGL_DRIVER", each.eglLibrary, 1) : unsetenv("SDL_VIDEO_EGL_DRIVER");
            std::exit(Play([] { std::_Exit(EXIT_SUCCESS); })); // Only if a window opened.
        };
        EXPECT_EXIT(play(), testing::ExitedWithCode(EXIT_FAILURE), each.message);
    }
}

/// A display that is there, but that the game cannot reach as it may open no more files, is no missing display.
TEST_F(DesktopTest, ADisplayNotReachedForWantOfADescriptorSaysSo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto open = [] {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("WAYLAND_DISPLAY");
        setenv("DISPLAY", ":99", 1);
        try {
            const NoFreeDescriptor none;
            const DesktopWindow window("Test");
        } catch (const ScreenUnavailable& error) {
            LogError("{}", error.what());
            std::_Exit(EXIT_FAILURE);
        }
        std::_Exit(EXIT_SUCCESS);
    };
    EXPECT_EXIT(open(), testing::ExitedWithCode(EXIT_FAILURE),
                "cannot open a window on the display :99: Too many open files");
}

} // namespace
} // namespace posy

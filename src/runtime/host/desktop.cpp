#include "runtime/host/desktop.h"

#include "runtime/audio/speaker.h"
#include "runtime/core/clock.h"
#include "runtime/core/log.h"
#include "runtime/core/random.h"
#include "runtime/core/resources.h"
#include "runtime/host/desktop_endings.h"
#include "runtime/host/desktop_input.h"
#include "runtime/host/desktop_window.h"
#include "runtime/host/host.h"
#include "runtime/host/store/preference_store.h"
#include "runtime/host/store/save_files.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/input.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <ranges>
#include <string_view>
#include <thread>

namespace posy {
namespace {

using FrameClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr auto kFramePeriod = std::chrono::duration_cast<FrameClock::duration>(Seconds(kFrameSeconds));
/// After a longer stall things go on from where they were, rather than jump.
constexpr double kLongestFrameSeconds = 1.0 / 3;
/// A signal does not always wake SDL's wait for events.
constexpr int kPausedWaitMilliseconds = 250;

/// A gap this long between two frames means that the machine slept, or the process was stopped.
constexpr double kSleepSeconds = 3;

/// The system's clock, with a real time that stands still between ticks, so that a sleep can be told as a pause
/// after the fact.
class TickedClock final : public Clock {
public:
    DateTime Now() const override { return m_system.Now(); }
    double RealSeconds() const override { return m_lastTick; }

    double SecondsSinceTick() const { return m_system.RealSeconds() - m_lastTick; }
    /// Returns the seconds since the last one.
    double Tick() {
        const double previous = std::exchange(m_lastTick, m_system.RealSeconds());
        return m_lastTick - previous;
    }

private:
    SystemClock m_system;
    double m_lastTick = m_system.RealSeconds();
};

/// Runs the frames of the current context, and sleeps while it is paused.
class FrameLoop {
public:
    FrameLoop(DesktopWindow& window, TickedClock& clock, const PreferenceStore& store)
        : m_window(window), m_clock(clock), m_store(store) {}

    void Run() {
        while (!m_quit) {
            if (Stage::Inst().IsPaused())
                WaitForEvent();
            else
                RunFrame();
            for (SDL_Event event; SDL_PollEvent(&event);)
                Handle(event);
            if (QuitSignals::Raised()) {
                // Nobody may be at the window to read why a save failed, so a signal ends the game at once.
                Stage::Inst().Quit();
                m_quit = true;
            }
        }
    }

private:
    void RunFrame() {
        const auto now = FrameClock::now();
        if (m_clock.SecondsSinceTick() > kSleepSeconds) {
            SetPaused(true);
            SetPaused(false);
        }
        m_window.FitCanvas();
        Stage::Inst().RunFrame(std::min(m_clock.Tick(), kLongestFrameSeconds));
        FollowTextFocus(m_window);
        m_window.Draw();
        // A display of 60 Hz has done the waiting already.
        m_nextFrame = std::max(m_nextFrame + kFramePeriod, now);
        std::this_thread::sleep_until(m_nextFrame);
    }

    void WaitForEvent() {
        if (std::exchange(m_needsRepaint, false)) {
            m_window.FitCanvas();
            m_window.Draw();
        }
        SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
    }

    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) // What closing the last window turns into.
            Quit();
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindow(event.window);
        else if (!Stage::Inst().IsPaused())
            ForwardInput(event, m_window);
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: m_unfocused = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: m_unfocused = m_minimised = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: m_minimised = true; break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: m_minimised = false; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: m_needsRepaint = true; break;
        }
        SetPaused(m_unfocused || m_minimised);
    }

    /// The game is told, and writes its save. If that fails, the window stays open for the player to read why, and
    /// the next quit ends the game whatever its write does.
    void Quit() {
        Stage::Inst().Quit();
        m_quit = !m_store.LastFailure() || std::exchange(m_toldOfFailedQuit, true);
    }

    void SetPaused(bool paused) {
        Stage& stage = Stage::Inst();
        if (paused == stage.IsPaused())
            return;
        if (paused) {
            Input::Inst().Cancel();
            stage.Pause();
        } else {
            m_clock.Tick();
            stage.Resume();
        }
    }

    DesktopWindow& m_window;
    TickedClock& m_clock;
    const PreferenceStore& m_store;
    FrameClock::time_point m_nextFrame = FrameClock::now();
    bool m_unfocused = false;
    bool m_minimised = false;
    bool m_needsRepaint = false;
    bool m_quit = false;
    bool m_toldOfFailedQuit = false;
};

pid_t g_boxOwner = 0;

/// SDL shows the box from a process of its own, which would stay on the screen after the game that waits for it is
/// ended (a second copy closed by a launcher, a logout): it goes with the game instead.
extern "C" void EndWithTheGame() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != g_boxOwner) // The game ended before the line above.
        _exit(EXIT_FAILURE);
}

/// SDL's box is as wide as its longest line, which a long path would take past the edge of the screen.
std::string WrappedLine(std::string_view line) {
    constexpr std::size_t kColumns = 72;
    std::string wrapped;
    std::size_t column = 0;
    for (const auto part : std::views::split(line, ' ')) {
        std::string_view word(part.begin(), part.end());
        if (column > 0) {
            const bool fits = column + 1 + word.size() <= kColumns;
            wrapped += fits ? ' ' : '\n';
            column = fits ? column + 1 : 0;
        }
        while (word.size() > kColumns) {
            std::size_t cut = kColumns;
            while (cut > 1 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) // Not within a character.
                --cut;
            wrapped.append(word.substr(0, cut)) += '\n';
            word.remove_prefix(cut);
        }
        wrapped += word;
        column += word.size();
    }
    return wrapped;
}

std::string WrappedForABox(std::string_view message) {
    std::string wrapped;
    std::string_view before;
    for (const auto line : std::views::split(message, '\n')) {
        wrapped.append(before) += WrappedLine(std::string_view(line.begin(), line.end()));
        before = "\n";
    }
    return wrapped;
}

/// A player who started the game from a menu sees no log. A game asked to show nothing (the offscreen driver of the
/// tests and tools) shows no box either, and where no display can be opened none appears.
void ShowMessage(const DesktopApp& app, SDL_MessageBoxFlags kind, const std::string& message) {
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver && std::string_view(driver) == "offscreen")
        return;
    if (!std::exchange(g_boxOwner, getpid()))
        pthread_atfork(nullptr, nullptr, EndWithTheGame);
    SDL_ShowSimpleMessageBox(kind, app.title.c_str(), WrappedForABox(message).c_str(), nullptr);
}

/// An absolute path, or none: the freedesktop rules ignore a value that is empty or relative.
std::optional<std::filesystem::path> AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || value[0] != '/')
        return std::nullopt;
    return value;
}

std::filesystem::path UserDataFolder() {
    if (auto folder = AbsolutePathIn("XDG_DATA_HOME"))
        return *folder;
    if (auto home = AbsolutePathIn("HOME"))
        return *home / ".local/share";
    throw StoreUnavailable("Cannot find a folder for the save file: HOME is not an absolute path.");
}

std::filesystem::path SaveFile(const DesktopApp& app) {
    const std::filesystem::path folder = UserDataFolder() / app.folder;
    MakeFolders(folder);
    return folder / "save.db";
}

/// SDL's box draws with the X server's own fonts, which may have no letters of the system's language, so the
/// refusal's own words, which are English, follow what the game says in it.
std::string ToldInABox(const DesktopApp& app, const std::exception& refusal) {
    std::string told;
    try {
        told = app.toldInABox ? app.toldInABox(refusal, SystemLanguage()) : "";
    } catch (const std::exception& error) {
        LogError("{}: {}", app.title, error.what());
    }
    return told.empty() || told == refusal.what() ? refusal.what() : fmt::format("{}\n\n{}", told, refusal.what());
}

/// Returns whether the last write of the save landed.
bool Play(const DesktopApp& app) {
    PreferenceStore store(SaveFile(app));
    SDL_SetHint(SDL_HINT_APP_NAME, app.title.c_str());
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    DesktopWindow window(app.title);
    const DisplayLossSave lastSave([&store] { store.Save(); });

    TickedClock clock;
    Random random(std::random_device{}());
    Host noBridge;
    Host& host = app.host ? *app.host : noBridge;
    const Context context({clock, random, store, host, InstalledAssets(), SystemLanguage()});
    Input::Inst().Install();
    window.SetIcon(Sprites::Inst().Get(app.iconSprite));
    window.FitCanvas();
    const Speaker speaker;
    app.start();
    try {
        FrameLoop(window, clock, store).Run();
    } catch (...) {
        // Each entry is whole. At worst one exchange is left half done, which beats losing all since the last pause.
        store.Save();
        throw;
    }
    if (const auto& failure = store.LastFailure()) {
        LogError("{}: the progress since the last save is lost, as {} could not be written: {}", app.title,
                 store.File().string(), failure->message);
        return false;
    }
    return true;
}

} // namespace

/// As gettext reads the settings: the first that is set of LC_ALL, LC_MESSAGES and LANG, and before it the first of
/// the list in LANGUAGE, unless that locale is C.
std::string SystemLanguage() {
    std::string locale = "C";
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            locale = value;
            break;
        }
    const char* languages = std::getenv("LANGUAGE");
    if (languages && *languages && locale != "C" && locale != "POSIX")
        locale = std::string_view(languages).substr(0, std::string_view(languages).find(':'));
    return locale.substr(0, locale.find_first_of("_.@"));
}

int RunDesktopGame(const DesktopApp& app) {
    IgnoreFailedWrites();
    try {
        // From the start to the last byte written, so that a signal that comes at any point waits for the save.
        const QuitSignals quitSignals;
        return Play(app) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        LogError("{}: {}", app.title, error.what());
        ShowMessage(app, SDL_MESSAGEBOX_ERROR, ToldInABox(app, error));
        return EXIT_FAILURE;
    }
}

} // namespace posy

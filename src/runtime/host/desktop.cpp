#include "runtime/host/desktop.h"

#include "runtime/audio/speaker.h"
#include "runtime/core/clock.h"
#include "runtime/core/log.h"
#include "runtime/core/random.h"
#include "runtime/core/resources.h"
#include "runtime/host/desktop_input.h"
#include "runtime/host/desktop_window.h"
#include "runtime/host/host.h"
#include "runtime/host/preference_store.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/input.h"

#include <chrono>
#include <cstdlib>
#include <random>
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

/// Runs the frames of the current context, and sleeps while it is paused.
class FrameLoop {
public:
    explicit FrameLoop(DesktopWindow& window) : m_window(window) {}

    void Run() {
        while (!m_quit) {
            if (Stage::Inst().IsPaused())
                WaitForEvent();
            else
                RunFrame();
            for (SDL_Event event; SDL_PollEvent(&event);)
                Handle(event);
        }
        Stage::Inst().Quit();
    }

private:
    void RunFrame() {
        const auto now = FrameClock::now();
        const double seconds = Seconds(now - std::exchange(m_lastFrame, now)).count();
        m_window.FitCanvas();
        Stage::Inst().RunFrame(std::min(seconds, kLongestFrameSeconds));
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
        if (event.type == SDL_QUIT) // Also for SIGINT and SIGTERM.
            m_quit = true;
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

    void SetPaused(bool paused) {
        Stage& stage = Stage::Inst();
        if (paused == stage.IsPaused())
            return;
        if (paused) {
            Input::Inst().Cancel();
            stage.Pause();
        } else {
            stage.Resume();
            m_lastFrame = FrameClock::now();
        }
    }

    DesktopWindow& m_window;
    FrameClock::time_point m_lastFrame = FrameClock::now();
    FrameClock::time_point m_nextFrame = m_lastFrame;
    bool m_unfocused = false;
    bool m_minimised = false;
    bool m_needsRepaint = false;
    bool m_quit = false;
};

/// A player who started the game from a menu sees no log. Outside a desktop session nobody would close the box.
void ShowMessage(const DesktopApp& app, SDL_MessageBoxFlags kind, const std::string& message) {
    if (std::getenv("XDG_CURRENT_DESKTOP"))
        SDL_ShowSimpleMessageBox(kind, app.title.c_str(), message.c_str(), nullptr);
}

std::filesystem::path SaveFile(const DesktopApp& app) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", app.folder.c_str()), SDL_free);
    if (!folder)
        throw StoreUnavailable(fmt::format("Cannot make a folder for the save file: {}.", SDL_GetError()));
    return std::filesystem::path(folder.get()) / "save.db";
}

std::string DeviceLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "en";
}

void Play(const DesktopApp& app) {
    PreferenceStore store(SaveFile(app));
    if (const auto& file = store.SetAsideFile()) {
        ShowMessage(app, SDL_MESSAGEBOX_WARNING,
                    fmt::format("Your save could not be read, so a new game begins.\nThe old file is kept as\n{}",
                                file->string()));
    }
    SDL_SetHint(SDL_HINT_APP_NAME, app.title.c_str());
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    DesktopWindow window(app.title);

    SystemClock clock;
    Random random(std::random_device{}());
    Host host;
    const Context context({clock, random, store, host, InstalledAssets(), DeviceLanguage()});
    Input::Inst().Install();
    window.SetIcon(Sprites::Inst().Get(app.iconSprite));
    window.FitCanvas();
    const Speaker speaker;
    app.start();
    FrameLoop(window).Run();
}

} // namespace

int RunDesktopGame(const DesktopApp& app) {
    try {
        Play(app);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        LogError("{}: {}", app.title, error.what());
        ShowMessage(app, SDL_MESSAGEBOX_ERROR, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace posy

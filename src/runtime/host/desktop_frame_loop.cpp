#include "runtime/host/desktop_frame_loop.h"

#include "runtime/host/desktop_endings.h"
#include "runtime/host/desktop_input.h"
#include "runtime/host/desktop_window.h"
#include "runtime/host/store/preference_store.h"
#include "runtime/scene/stage.h"
#include "runtime/ui/input.h"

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

} // namespace

void FrameLoop::Run() {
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

void FrameLoop::RunFrame() {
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

void FrameLoop::WaitForEvent() {
    if (std::exchange(m_needsRepaint, false)) {
        m_window.FitCanvas();
        m_window.Draw();
    }
    SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
}

void FrameLoop::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) // What closing the last window turns into.
        Quit();
    else if (event.type == SDL_WINDOWEVENT)
        HandleWindow(event.window);
    else if (!Stage::Inst().IsPaused())
        ForwardInput(event, m_window);
}

void FrameLoop::HandleWindow(const SDL_WindowEvent& event) {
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
void FrameLoop::Quit() {
    Stage::Inst().Quit();
    m_quit = !m_store.LastFailure() || std::exchange(m_toldOfFailedQuit, true);
}

void FrameLoop::SetPaused(bool paused) {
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

} // namespace posy

#pragma once

#include "runtime/core/clock.h"

#include <SDL.h>

#include <chrono>

namespace posy {

class DesktopWindow;
class PreferenceStore;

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

    /// Until the game quits.
    void Run();

private:
    void RunFrame();
    void WaitForEvent();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void Quit();
    void SetPaused(bool paused);

    DesktopWindow& m_window;
    TickedClock& m_clock;
    const PreferenceStore& m_store;
    std::chrono::steady_clock::time_point m_nextFrame = std::chrono::steady_clock::now();
    bool m_unfocused = false;
    bool m_minimised = false;
    bool m_needsRepaint = false;
    bool m_quit = false;
    bool m_toldOfFailedQuit = false;
};

} // namespace posy

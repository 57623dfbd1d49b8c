#pragma once

#include <array>
#include <csignal>
#include <functional>

namespace posy {

/// While it lives, the signals that ask a program to end (a closed terminal, an interrupt, a termination, a quit
/// from the keyboard) only raise a flag, which the frame loop reads to quit as though the window were closed. A second
/// such signal is obeyed at once, for a game that has stopped answering.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    static bool Raised();

private:
    std::array<struct sigaction, 4> m_before{};
};

/// While it lives, a lost connection to the X server (the server ended, or the display went away) runs `lastSave`
/// before the process ends with a failure, as Xlib ends it. With another video driver it does nothing.
class DisplayLossSave {
public:
    explicit DisplayLossSave(std::function<void()> lastSave);
    DisplayLossSave(const DisplayLossSave&) = delete;
    DisplayLossSave& operator=(const DisplayLossSave&) = delete;
    ~DisplayLossSave();

private:
    std::function<void()> m_lastSave;
    bool m_isInstalled = false;
};

} // namespace posy

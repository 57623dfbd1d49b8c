#pragma once

#include <array>
#include <csignal>
#include <functional>

namespace posy {

/// A write that fails is no reason to end, and is told as a failure of the write: a log whose reader has gone (a closed
/// pipe, a launcher that ended) drops its lines, and a save that would pass the limit of a file's size (`ulimit -f`)
/// fails as on a full disk.
void IgnoreFailedWrites();

/// While it lives, the signals that ask a program to end (a closed terminal, an interrupt, a termination, a quit
/// from the keyboard) only raise a flag, which the frame loop reads to quit as though the window were closed. Those
/// that follow (a logout sends two, a closed terminal may too) wait for the quit's save, but no longer than a few
/// seconds: the first of them is then obeyed, for a game that has stopped answering or a disk that is stuck.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    static bool Raised();

private:
    std::array<struct sigaction, 4> m_before{};
    struct sigaction m_alarmBefore {};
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

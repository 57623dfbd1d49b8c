/*
 * Lets the game save before it is ended from outside. Signals only set flags for the frame loop to
 * poll, with an alarm as the limit on a quit that hangs, while a lost X connection runs the last
 * save straight from Xlib's error handler. Both guards put the former handlers back when they are
 * destroyed.
 */
#include "runtime/host/desktop_endings.h"

#include "runtime/core/log.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace posy {
namespace {

constexpr std::array kQuitSignals{SIGHUP, SIGINT, SIGTERM, SIGQUIT};
/// Long enough for any save that a disk answers, short enough for a logout.
constexpr unsigned kUnansweredSeconds = 5;

volatile std::sig_atomic_t g_quitRaised = 0;
/// The first signal that came after the quit was asked for, or 0.
volatile std::sig_atomic_t g_waiting = 0;

extern "C" void OnQuitSignal(int signal) {
    // Only the second signal starts the alarm; a third changes nothing, so it cannot push the
    // deadline back.
    if (g_quitRaised && !g_waiting) {
        g_waiting = signal;
        alarm(kUnansweredSeconds);
    }
    g_quitRaised = 1;
}

extern "C" void OnUnanswered(int) {
    // With the default action restored, raising the signal again ends the process as that signal
    // would have.
    std::signal(g_waiting, SIG_DFL);
    std::raise(g_waiting);
}

std::function<void()>* g_lastSave = nullptr;
XIOErrorHandler g_xlibHandler = nullptr;

extern "C" int OnDisplayLost(Display* display) {
    LogError("The connection to the display was lost; the game is saved and ends.");
    if (g_lastSave)
        (*g_lastSave)();
    if (g_xlibHandler)
        return g_xlibHandler(display); // Xlib's own tells what went wrong, and ends the process.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void IgnoreFailedWrites() {
    // Ignored, these signals no longer kill the process, and the write itself fails with EPIPE or
    // EFBIG.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

QuitSignals::QuitSignals() {
    // Must come before SDL is initialised, or SDL may install its own handlers for SIGINT and
    // SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    g_quitRaised = 0;
    g_waiting = 0;
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = OnQuitSignal;
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i)
        sigaction(kQuitSignals[i], &action, &m_before[i]);
    action.sa_handler = OnUnanswered;
    sigaction(SIGALRM, &action, &m_alarmBefore);
}

QuitSignals::~QuitSignals() {
    // Cancelled before the old SIGALRM handler returns, whose default action would end the
    // process.
    alarm(0);
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i)
        sigaction(kQuitSignals[i], &m_before[i], nullptr);
    sigaction(SIGALRM, &m_alarmBefore, nullptr);
}

bool QuitSignals::Raised() {
    return g_quitRaised != 0;
}

DisplayLossSave::DisplayLossSave(std::function<void()> lastSave) : m_lastSave(std::move(lastSave)) {
    // Null until SDL's video is initialised, so the window has to exist before this object does.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11")
        return;
    g_lastSave = &m_lastSave;
    g_xlibHandler = XSetIOErrorHandler(OnDisplayLost);
    m_isInstalled = true;
}

DisplayLossSave::~DisplayLossSave() {
    if (!m_isInstalled)
        return;
    XSetIOErrorHandler(g_xlibHandler);
    g_lastSave = nullptr;
}

} // namespace posy

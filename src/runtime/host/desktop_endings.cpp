#include "runtime/host/desktop_endings.h"

#include "runtime/core/log.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <string_view>

namespace posy {
namespace {

constexpr std::array kQuitSignals{SIGHUP, SIGINT, SIGTERM, SIGQUIT};

volatile std::sig_atomic_t g_quitRaised = 0;

extern "C" void OnQuitSignal(int signal) {
    if (g_quitRaised) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    g_quitRaised = 1;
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

QuitSignals::QuitSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    g_quitRaised = 0;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i)
        sigaction(kQuitSignals[i], &action, &m_before[i]);
}

QuitSignals::~QuitSignals() {
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i)
        sigaction(kQuitSignals[i], &m_before[i], nullptr);
}

bool QuitSignals::Raised() {
    return g_quitRaised != 0;
}

DisplayLossSave::DisplayLossSave(std::function<void()> lastSave) : m_lastSave(std::move(lastSave)) {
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

#include "runtime/host/desktop_box.h"

#include "runtime/core/log.h"
#include "runtime/host/desktop.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ranges>
#include <string_view>

namespace posy {
namespace {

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

/// A game asked to show nothing (the offscreen driver of the
/// tests and tools) shows no box either, and where no display can be opened none appears.
void ShowMessage(const DesktopApp& app, SDL_MessageBoxFlags kind, const std::string& message) {
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver && std::string_view(driver) == "offscreen")
        return;
    if (!std::exchange(g_boxOwner, getpid()))
        pthread_atfork(nullptr, nullptr, EndWithTheGame);
    SDL_ShowSimpleMessageBox(kind, app.title.c_str(), WrappedForABox(message).c_str(), nullptr);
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

} // namespace

void ShowRefusal(const DesktopApp& app, const std::exception& refusal) {
    ShowMessage(app, SDL_MESSAGEBOX_ERROR, ToldInABox(app, refusal));
}

} // namespace posy

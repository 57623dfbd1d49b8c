#include "runtime/host/desktop_window.h"

#include "runtime/scene/stage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace posy {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9f;
constexpr glm::ivec2 kSmallestWindow{216, 384};

/// What a connection to a display opens at the most: its socket, its authority file, and those of the libraries that
/// it loads.
constexpr int kDescriptorsOfADisplay = 4;

/// Whether the process may still open as many files.
bool MayOpen(int files) {
    std::vector<int> opened;
    for (int descriptor = 0; static_cast<int>(opened.size()) < files && descriptor >= 0;)
        if ((descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0)
            opened.push_back(descriptor);
    std::ranges::for_each(opened, close);
    return static_cast<int>(opened.size()) == files;
}

/// With no display SDL falls back on a driver that shows nothing, which is only of use to one who asked for it. A
/// display that is named but could not be reached for want of a free descriptor is no missing display.
void RequireDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver != "offscreen" && driver != "dummy") || SDL_GetHint(SDL_HINT_VIDEODRIVER))
        return;
    const char* display = std::getenv("DISPLAY");
    if (display && *display && !MayOpen(kDescriptorsOfADisplay))
        throw ScreenUnavailable(
            fmt::format("cannot open a window on the display {}: {}", display, std::strerror(EMFILE)));
    throw ScreenUnavailable("cannot open a window: there is no display");
}

SDL_Window* OpenWindow(const std::string& title) {
    RequireDisplay();
    SDL_Rect display{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &display);
    const Vec2 toFit = Vec2(display.w, display.h) * kShareOfDisplay / kDesignSize;
    // Sixteenths of the height keep the shape exact.
    const glm::ivec2 size =
        glm::ivec2{9, 16} * static_cast<int>(std::min({toFit.x, toFit.y, 1.f}) * kDesignSize.y / 16);
    return Made(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                "open a window with OpenGL");
}

Pixel Unpremultiplied(Pixel pixel) {
    const auto channel = [&](int value) { return static_cast<std::uint8_t>(value * 255 / std::max<int>(pixel.a, 1)); };
    return {channel(pixel.r), channel(pixel.g), channel(pixel.b), pixel.a};
}

} // namespace

DesktopWindow::DesktopWindow(const std::string& title)
    : m_window(OpenWindow(title), SDL_DestroyWindow), m_renderer(*m_window, true) {
    SDL_SetWindowMinimumSize(m_window.get(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_EnableScreenSaver();
}

void DesktopWindow::SetIcon(const Sprite& sprite) {
    Bitmap icon = ReadSpritePixels(sprite);
    std::ranges::transform(icon.pixels, icon.pixels.begin(), Unpremultiplied);
    SDL_SetWindowIcon(m_window.get(), SurfaceOver(icon).get());
}

void DesktopWindow::FitCanvas() {
    SDL_GetRendererOutputSize(m_renderer.Sdl(), &m_pixels.x, &m_pixels.y);
    Object& root = Stage::Inst().Root();
    if (const Vec2 canvas = Screen::CanvasSize(m_pixels.x, m_pixels.y); canvas != root.Size())
        root.SetSize(canvas);
}

void DesktopWindow::Draw() {
    m_renderer.Build(Stage::Inst().Root(), m_pixels);
    m_renderer.Submit();
    SDL_RenderPresent(m_renderer.Sdl());
}

Affine DesktopWindow::WorldToPoints() const {
    glm::ivec2 points;
    SDL_GetWindowSize(m_window.get(), &points.x, &points.y);
    return WorldToScreen(points);
}

} // namespace posy

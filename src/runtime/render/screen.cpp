/*
 * Draws frames into an offscreen texture through the same renderer as a window, and reads them
 * back. `Draw` runs `Build` and then `Present`, and `ReadPixels` reads whichever target `Resize`
 * made current. Each `Resize` replaces the texture, so a new frame must be drawn before its pixels
 * mean anything.
 */
#include "runtime/render/screen.h"

#include "runtime/render/renderer.h"

#include <SDL_image.h>

#include <algorithm>

namespace posy {
namespace {

constexpr float kNarrowest = 9.f / 21;
constexpr float kWidest = 3.f / 4;

SDL_Window* CreateHiddenWindow() {
    return Made(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), "start OpenGL");
}

} // namespace

// The frames go to a texture, as an offscreen window cannot change its size.
struct Screen::Parts {
    // The order matters: members are destroyed from the last to the first, so the texture goes
    // before its renderer, and the video system last.
    VideoSystem video{"offscreen"};
    SdlOwned<SDL_Window> window{CreateHiddenWindow(), SDL_DestroyWindow};
    Renderer renderer{*window, false};
    SdlOwned<SDL_Texture> target{nullptr, SDL_DestroyTexture};
    glm::ivec2 size{0};

    // Rows are packed without padding, so `pixels` needs room for `area.x * area.y` of them.
    void Read(glm::ivec2 area, Pixel* pixels) const {
        const SDL_Rect rect{0, 0, area.x, area.y};
        SDL_RenderReadPixels(renderer.Sdl(), &rect, SDL_PIXELFORMAT_RGBA32, pixels, area.x * 4);
    }
};

Vec2 Screen::CanvasSize(int width, int height) {
    // An empty window counts as one pixel, which keeps the divisions below from dividing by zero.
    const Vec2 pixels = glm::max(Vec2(width, height), 1.f);
    if (pixels.x * kDesignSize.y >= pixels.y * kDesignSize.x)
        return {std::min(kDesignSize.y * pixels.x / pixels.y, kDesignSize.y * kWidest), kDesignSize.y};
    // A 900 by 2400 screen would need 2.67 times the design width; the cap holds it at 21/9, or
    // 2.33.
    return {kDesignSize.x, std::min(kDesignSize.x * pixels.y / pixels.x, kDesignSize.x / kNarrowest)};
}

Screen::Screen(int width, int height) {
    // A tool has no event loop in which to hear of Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_parts = std::make_unique<Parts>();
    Resize(width, height);
}

Screen::~Screen() = default;

void Screen::Resize(int width, int height) {
    SDL_Renderer* renderer = m_parts->renderer.Sdl();
    // The new texture is made before the old one is freed, so a failure leaves the old target in
    // use.
    m_parts->target.reset(Made(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height), "make a screen"));
    m_parts->size = {width, height};
    SDL_SetRenderTarget(renderer, m_parts->target.get());
}

FrameStats Screen::Draw(Object& root) {
    const FrameStats stats = Build(root);
    Present();
    return stats;
}

FrameStats Screen::Build(Object& root) {
    return m_parts->renderer.Build(root, m_parts->size);
}

void Screen::Upload() {
    m_parts->renderer.Upload();
}

void Screen::Present() {
    m_parts->renderer.Submit();
    Pixel corner;
    m_parts->Read({1, 1}, &corner); // The driver has to finish the frame to answer.
}

Bitmap Screen::ReadPixels() {
    Bitmap frame(m_parts->size);
    m_parts->Read(frame.size, frame.pixels.data());
    return frame;
}

void Screen::SavePng(const std::filesystem::path& file) {
    Bitmap frame = ReadPixels();
    if (IMG_SavePNG(SurfaceOver(frame).get(), file.c_str()) != 0)
        throw std::runtime_error(file.string() + ": " + SDL_GetError());
}

} // namespace posy

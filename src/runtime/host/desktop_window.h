#pragma once

#include "runtime/render/renderer.h"

#include <string>

namespace posy {

/// A resizable portrait window that shows the current context's stage.
class DesktopWindow {
public:
    /// Throws `ScreenUnavailable`.
    explicit DesktopWindow(const std::string& title);

    void SetIcon(const Sprite& sprite);
    /// Gives the stage's root the size of the canvas that the window now shows.
    void FitCanvas();
    void Draw();

    /// Between the world and the window's points, of which a dense screen has fewer than pixels.
    Vec2 ToWorld(int x, int y) const { return WorldToPoints().Inverse() * Vec2(x, y); }
    Rect ToPoints(const Rect& worldRect) const { return WorldToPoints() * worldRect; }

private:
    Affine WorldToPoints() const;

    VideoSystem m_video{nullptr};
    SdlOwned<SDL_Window> m_window;
    Renderer m_renderer;
    glm::ivec2 m_pixels{1};
};

} // namespace posy

#pragma once

#include "runtime/render/batcher.h"
#include "runtime/render/sdl_support.h"
#include "runtime/render/textures/texture_store.h"
#include "runtime/scene/draw_order.h"

namespace posy {

/// Keeps SDL's video running.
class VideoSystem {
public:
    /// `driver` is the name of one of SDL's, or null for the display's. Throws `ScreenUnavailable`.
    explicit VideoSystem(const char* driver);
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem();
};

/// From the world to the pixels of a screen, y down, with its canvas as large as fits and centred.
Affine WorldToScreen(glm::ivec2 screenSize);

/// Draws trees of objects with OpenGL, into a window or a texture of its own.
class Renderer {
public:
    /// Throws `ScreenUnavailable`.
    Renderer(SDL_Window& window, bool waitForDisplay);

    SDL_Renderer* Sdl() const { return m_renderer.get(); }
    FrameStats Build(Object& root, glm::ivec2 screenSize);
    /// Loads the atlas pages that the batches last built are the first to need.
    void Upload() { m_textures.LoadPages(); }
    /// Does that, and hands the batches to SDL.
    void Submit();

private:
    FrameStats Paint(Object& root, const Affine& toScreen);

    SdlOwned<SDL_Renderer> m_renderer;
    TextureStore m_textures;
    DrawOrder m_order;
    Batcher m_batcher;
    Rect m_canvas; ///< In pixels.
};

} // namespace posy

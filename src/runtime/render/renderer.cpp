/*
 * Draws a tree of objects through SDL in two steps. Building walks the tree and collects batches,
 * without drawing them; submitting clears the screen and hands those batches to SDL. Submitting
 * relies on the batches and the canvas rectangle that the last build left. Building may paint the
 * tree twice, when the atlases have outgrown their budget.
 */
#include "runtime/render/renderer.h"

#include "runtime/render/painter.h"
#include "runtime/scene/graphic.h"

#include <algorithm>

namespace posy {
namespace {

/// Shows beside a canvas that is letterboxed.
constexpr Pixel kBackground{0x2a, 0x20, 0x45, 0xff};

SDL_Renderer* CreateRenderer(SDL_Window& window, bool waitForDisplay) {
    // SDL reads these hints while it creates the renderer, so they must be set before that.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Naming a driver by hint turns SDL's own batching off unless it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Tinted textures need none of SDL's shaders, which are slow to compile.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    return Made(SDL_CreateRenderer(&window, -1, flags), "start OpenGL");
}

void SubmitBatch(SDL_Renderer* renderer, const Batcher::Batch& batch) {
    // SDL steps from the first vertex's fields by the stride, so a batch must have at least one
    // vertex, and `Pixel` must be laid out as `SDL_Color`.
    const Vertex& first = batch.vertices.front();
    constexpr int kStride = sizeof(Vertex);
    SDL_RenderGeometryRaw(renderer, batch.texture ? batch.texture->Sdl() : nullptr, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(batch.vertices.size()), batch.indices.data(),
                          static_cast<int>(batch.indices.size()), sizeof(int));
}

} // namespace

VideoSystem::VideoSystem(const char* driver) {
    // The override priority wins over the environment variable. Null leaves the choice to SDL.
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw ScreenUnavailable(std::string("cannot open the display: ") + SDL_GetError());
}

VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Affine WorldToScreen(glm::ivec2 screenSize) {
    const Vec2 toFit = Vec2(screenSize) / Screen::CanvasSize(screenSize.x, screenSize.y);
    const float scale = std::min(toFit.x, toFit.y);
    // The world's origin goes to the middle of the screen, and y turns from up to down. At scale 2
    // on 800 by 600, the point (10, 10) lands on (420, 280).
    return Affine::From(Vec2(screenSize) / 2.f, 0, {scale, -scale});
}

Renderer::Renderer(SDL_Window& window, bool waitForDisplay)
    : m_renderer(CreateRenderer(window, waitForDisplay), SDL_DestroyRenderer), m_textures(*m_renderer) {
    // SDL uses this mode for geometry without a texture, whose colours the painter has already
    // premultiplied.
    if (SDL_SetRenderDrawBlendMode(Sdl(), PremultipliedBlending()) != 0)
        throw ScreenUnavailable("cannot start OpenGL: this renderer lacks premultiplied blending");
}

FrameStats Renderer::Build(Object& root, glm::ivec2 screenSize) {
    const Affine toScreen = WorldToScreen(screenSize);
    m_canvas = toScreen * root.LocalRect();
    m_textures.BeginFrame();
    FrameStats stats = Paint(root, toScreen);
    m_textures.MakeRoom();
    if (m_textures.HasOutgrownBudget()) {
        m_textures.ClearAtlases();
        // The batches hold places in the atlases, so they must be made again once those are
        // cleared. `Paint` starts the batcher afresh and returns new counts, so nothing is counted
        // twice.
        stats = Paint(root, toScreen);
    }
    stats.textureBytes = m_textures.Bytes();
    return stats;
}

FrameStats Renderer::Paint(Object& root, const Affine& toScreen) {
    m_batcher.Begin(m_canvas);
    FrameStats stats;
    Painter painter(m_batcher, m_textures, toScreen);
    for (const DrawOrder::Item& item : m_order.Collect(root)) {
        Graphic* graphic = item.object->GetGraphic();
        // A determinant of 0 means the object is squashed to a line or a point and covers no
        // pixels.
        if (!graphic || item.alpha <= 0 || item.transform.Determinant() == 0)
            continue;
        // This also undoes what the previous graphic did with `NarrowClip`.
        m_batcher.SetClip(toScreen * item.clip);
        graphic->Draw(painter, item.transform, graphic->GetColor().Faded(item.alpha));
        ++stats.objects;
    }
    for (const Batcher::Batch& batch : m_batcher.Batches()) {
        ++stats.drawCalls;
        stats.vertices += static_cast<int>(batch.vertices.size());
    }
    return stats;
}

void Renderer::Submit() {
    Upload();
    SDL_RenderSetClipRect(Sdl(), nullptr);
    SDL_SetRenderDrawColor(Sdl(), kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(Sdl());
    const glm::ivec2 corner = glm::round(m_canvas.min);
    // The size comes from the rounded edges, not from a rounded size: edges at 10.4 and 20.6 give
    // 10 to 21, 11 pixels, where the rounded length would be 10.
    const glm::ivec2 size = glm::ivec2(glm::round(m_canvas.max)) - corner;
    const SDL_Rect canvas{corner.x, corner.y, size.x, size.y};
    // Set after the clearing, so that the bars beside the canvas keep the background.
    SDL_RenderSetClipRect(Sdl(), &canvas);
    for (const Batcher::Batch& batch : m_batcher.Batches())
        SubmitBatch(Sdl(), batch);
}

} // namespace posy

#pragma once

#include "runtime/core/geometry.h"
#include "runtime/render/bitmap.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace posy {

class Object;

/// There is no display, or no OpenGL.
class ScreenUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FrameStats {
    int drawCalls = 0;
    int vertices = 0;
    std::size_t textureBytes = 0;
    int objects = 0; ///< Those with something to draw, on the screen or off it.
};

/// A screen that nobody sees, for tests and tools. It needs no display, and may outlive any number of contexts.
class Screen {
public:
    /// The design units that a screen of these pixels shows. Give the root object this size.
    static Vec2 CanvasSize(int width, int height);

    /// Throws `ScreenUnavailable`.
    Screen(int width, int height);
    ~Screen();

    void Resize(int width, int height);
    /// `Build`, then `Present`.
    FrameStats Draw(Object& root);
    /// Our own half of drawing: walks the tree and makes the batches.
    FrameStats Build(Object& root);
    /// Hands the driver the atlas pages that those batches are the first to need.
    void Upload();
    /// The driver's half: `Upload`, then hands it the batches last built, and waits until they are drawn.
    void Present();

    /// The frame last drawn.
    Bitmap ReadPixels();
    void SavePng(const std::filesystem::path& file);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace posy

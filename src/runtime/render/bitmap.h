#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace posy {

/// Premultiplied, as all pixels are.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, top row first.
struct Bitmap {
    explicit Bitmap(glm::ivec2 size) : size(size), pixels(static_cast<std::size_t>(size.x * size.y)) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y * size.x + x)]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y * size.x + x)]; }

    glm::ivec2 size;
    std::vector<Pixel> pixels;
};

} // namespace posy

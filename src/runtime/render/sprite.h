#pragma once

#include "runtime/core/context.h"
#include "runtime/core/geometry.h"
#include "runtime/core/strings.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace posy {

/// A baked picture. Its rectangles are in design units, y up, measured from its anchor.
struct Sprite {
    std::string name;
    Rect canvas;      ///< The whole drawing.
    Rect trimmed;     ///< The part of it that is not empty, and is stored.
    Vec2 sliceMin{0}; ///< The left and bottom 9-slice insets.
    Vec2 sliceMax{0}; ///< The right and top ones.
    int page = 0;
    Rect uv; ///< `min` goes with the bottom left of `trimmed`.

    bool IsSliced() const { return sliceMin + sliceMax != Vec2{0}; }
};

/// A file of premultiplied RGBA pixels, top row first, that holds one or many pictures.
struct AtlasPage {
    std::filesystem::path file;
    int width = 0;
    int height = 0;
    bool transient = false; ///< Worth its memory only while it is shown.
};

/// Every picture, by name. Looking one up loads no pixels, and needs no window.
class Sprites : public Singleton<Sprites> {
public:
    Sprites();

    const Sprite* Find(std::string_view name);
    /// Like `Find`, but absence is an `AssetError`.
    const Sprite& Get(std::string_view name);

    const NameMap<Sprite>& All() const { return m_sprites; }
    const AtlasPage& PageOf(const Sprite& sprite) const { return m_pages[static_cast<std::size_t>(sprite.page)]; }

private:
    NameMap<Sprite> m_sprites;
    std::vector<AtlasPage> m_pages;
};

} // namespace posy

/*
 * Reads the index of baked pictures once, into a list of pages and a map of sprites by name.
 * Lookups then touch only memory.
 */
#include "runtime/render/sprite.h"

#include "runtime/core/resources.h"

#include <fstream>

namespace posy {
namespace {

std::istream& operator>>(std::istream& in, Vec2& point) {
    return in >> point.x >> point.y;
}

std::istream& operator>>(std::istream& in, Rect& rect) {
    return in >> rect.min >> rect.max;
}

} // namespace

// tools/bake/bake_pictures.py writes the index, and describes it.
Sprites::Sprites() {
    const std::filesystem::path folder = InstalledAssets() / "Pictures";
    std::ifstream index(folder / "index.txt");
    // Fields are separated by white space, so names cannot contain any. Every kind but "page" is
    // read as a picture.
    for (std::string kind, name; index >> kind >> name;) {
        if (kind == "page") {
            AtlasPage& page = m_pages.emplace_back(AtlasPage{folder / name});
            index >> page.width >> page.height >> page.transient;
        } else {
            Sprite& sprite = m_sprites[name];
            sprite.name = name;
            // A picture belongs to the page read last, so a page's line must precede those of its
            // pictures.
            sprite.page = static_cast<int>(m_pages.size()) - 1;
            index >> sprite.canvas >> sprite.trimmed >> sprite.sliceMin >> sprite.sliceMax >> sprite.uv;
        }
    }
    // A file that did not open, or a malformed number midway, stops the loop without reaching the
    // end.
    if (!index.eof() || m_pages.empty())
        throw AssetError((folder / "index.txt").string() + ": missing or damaged");
}

const Sprite* Sprites::Find(std::string_view name) {
    const auto found = m_sprites.find(name);
    return found != m_sprites.end() ? &found->second : nullptr;
}

const Sprite& Sprites::Get(std::string_view name) {
    const Sprite* sprite = Find(name);
    if (!sprite)
        throw AssetError(fmt::format("no picture is called \"{}\"", name));
    return *sprite;
}

} // namespace posy

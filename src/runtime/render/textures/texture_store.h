#pragma once

#include "runtime/render/lettering/fonts.h"
#include "runtime/render/sprite.h"
#include "runtime/render/textures/growing_atlas.h"

#include <algorithm>
#include <unordered_map>

namespace posy {

/// The pixels of a picture's trimmed rectangle.
Bitmap ReadSpritePixels(const Sprite& sprite);

/// Every texture of one screen: atlas pages, loaded as they are shown, and the glyphs and grey pictures made so far.
/// It keeps nothing of a context.
class TextureStore {
public:
    static constexpr std::size_t kBudget = 128'000'000;

    struct Glyph {
        Region region;
        Rect box; ///< In pixels from the pen.
    };

    explicit TextureStore(SDL_Renderer& renderer);

    /// The regions handed out before are void from here on.
    void BeginFrame();
    Region Picture(const Sprite& sprite) {
        const auto index = static_cast<std::size_t>(sprite.page);
        Page& page = index < m_pages.size() && m_pages[index] ? *m_pages[index] : AddPage(sprite);
        page.lastShown = m_frame;
        return {&page.texture, sprite.uv};
    }
    Region GreyPicture(const Sprite& sprite);
    const Glyph& GetGlyph(GlyphKey key);

    /// Drops the pages that are done with, and those that must go to keep this frame within the budget.
    void MakeRoom();
    /// Whether this frame has taken it beyond the budget even so.
    bool HasOutgrownBudget() const { return Bytes() > std::max(kBudget, m_bytesBefore); }
    /// Forgets the glyphs and grey pictures, of which most are long gone from the screen. Their regions become void.
    void ClearAtlases();
    /// Loads the pages of this frame.
    void LoadPages();
    /// What is loaded, or is about to be.
    std::size_t Bytes() const;

private:
    struct Page {
        AtlasPage source;
        Texture texture;
        std::int64_t lastShown = 0;
    };

    Page& AddPage(const Sprite& sprite);
    Page* LongestUnseenPage() const;

    SDL_Renderer& m_renderer;
    std::vector<std::unique_ptr<Page>> m_pages;
    GrowingAtlas m_glyphAtlas;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    GrowingAtlas m_greyAtlas;
    NameMap<Region> m_greys;
    std::int64_t m_frame = 0;
    std::size_t m_bytesBefore = 0; ///< At the start of this frame.
};

} // namespace posy

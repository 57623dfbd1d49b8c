/*
 * Holds the textures that drawing needs: atlas pages as baked, and two growing atlases for glyphs
 * and greyed pictures. `BeginFrame` starts a new frame number, and a page whose `lastShown` equals
 * it is in use. `LoadPages` fills those pages, and `MakeRoom` unloads others. As `Bytes` already
 * counts pages that are in use but not yet loaded, room can be made before they are filled.
 */
#include "runtime/render/textures/texture_store.h"

#include "runtime/core/fields.h"
#include "runtime/core/mapped_file.h"

#include <algorithm>
#include <bit>

namespace posy {
namespace {

/// The growing atlases start afresh when one passes this size, and then hold only what is still shown.
constexpr std::size_t kAtlasLimit = 17'000'000;
/// A transient page outlasts a blink, so that it is not loaded again and again.
constexpr int kTransientFrames = 30;

// The pointer leads into the mapped file, so it is good only while `file` lives. The size check
// keeps later reads inside the mapping.
const Pixel* PixelsOf(const AtlasPage& page, const MappedFile& file) {
    if (file.Bytes().size() != static_cast<std::size_t>(page.width * page.height) * sizeof(Pixel))
        throw AssetError(page.file.string() + ": has the wrong size");
    return reinterpret_cast<const Pixel*>(file.Bytes().data());
}

glm::ivec2 PixelSize(const Sprite& sprite) {
    const AtlasPage& page = Sprites::Inst().PageOf(sprite);
    // The uv rectangle has its larger y at `min`, hence the absolute value. Rounding undoes the
    // error of storing pixels as fractions.
    return glm::round(glm::abs(sprite.uv.Size()) * Vec2(page.width, page.height));
}

/// Reads from `border` above and to the left of a picture.
Bitmap ReadAround(const Sprite& sprite, int border, glm::ivec2 size) {
    // The rectangle, border included, must lie within the page, as nothing here clips it.
    const AtlasPage& page = Sprites::Inst().PageOf(sprite);
    const MappedFile file(page.file);
    const glm::ivec2 corner = glm::round(Vec2(sprite.uv.min.x, sprite.uv.max.y) * Vec2(page.width, page.height));
    const Pixel* source = PixelsOf(page, file) + (corner.y - border) * page.width + corner.x - border;
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y)
        std::copy_n(source + y * page.width, size.x, &bitmap.At(0, y));
    return bitmap;
}

Pixel Greyed(Pixel pixel) {
    // The weights add up to 256, so white stays 255, and pure red becomes 76. No grey exceeds the
    // largest channel, so the pixel stays premultiplied.
    const auto grey = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
    return {grey, grey, grey, pixel.a};
}

} // namespace

Bitmap ReadSpritePixels(const Sprite& sprite) {
    return ReadAround(sprite, 0, PixelSize(sprite));
}

TextureStore::TextureStore(SDL_Renderer& renderer)
    : m_renderer(renderer), m_glyphAtlas(renderer, Texture::Kind::Glyphs),
      m_greyAtlas(renderer, Texture::Kind::Pictures) {}

void TextureStore::BeginFrame() {
    ++m_frame;
    m_bytesBefore = Bytes();
    // Clearing waits for the start of a frame, as regions handed out during one point into these
    // textures. Four glyph textures of 4,194,304 bytes stay below the limit, and a fifth passes
    // it.
    if (m_glyphAtlas.Bytes() > kAtlasLimit || m_greyAtlas.Bytes() > kAtlasLimit)
        ClearAtlases();
}

void TextureStore::ClearAtlases() {
    m_glyphAtlas.Clear();
    // The maps hold pointers into the atlases, so each must be emptied along with its own.
    m_glyphs.clear();
    m_greyAtlas.Clear();
    m_greys.clear();
}

TextureStore::Page& TextureStore::AddPage(const Sprite& sprite) {
    const AtlasPage& source = Sprites::Inst().PageOf(sprite);
    const auto index = static_cast<std::size_t>(sprite.page);
    // Pages are indexed as in `Sprites`, and those not yet asked for stay null. Growing the vector
    // moves the pointers but not the pages, so references to them hold.
    m_pages.resize(std::max(m_pages.size(), index + 1));
    m_pages[index] =
        std::make_unique<Page>(source, Texture(m_renderer, {source.width, source.height}, Texture::Kind::Pictures));
    return *m_pages[index];
}

Region TextureStore::GreyPicture(const Sprite& sprite) {
    if (const auto found = m_greys.find(sprite.name); found != m_greys.end())
        return found->second;
    // On its page a picture has whole blocks to itself, and one more all round.
    constexpr int kBlock = Texture::kBlock;
    const glm::ivec2 size = PixelSize(sprite);
    // A picture 10 pixels wide takes 3 blocks, and 5 with the border: a cell of 20 pixels, with
    // the picture from 4 to 14.
    Bitmap cell = ReadAround(sprite, kBlock, ((size + kBlock - 1) / kBlock + 2) * kBlock);
    std::ranges::transform(cell.pixels, cell.pixels.begin(), Greyed);
    const Region region = m_greyAtlas.Add(cell);
    const auto uvOf = [&](int x, int y) {
        // `At` measures from the bottom left, so y is flipped. In a cell 20 high, a picture of 10
        // lies between 0.3 and 0.8.
        return region.uv.At(Vec2(kBlock + x, cell.size.y - kBlock - y) / Vec2(cell.size));
    };
    return m_greys[sprite.name] = {region.texture, {uvOf(0, size.y), uvOf(size.x, 0)}};
}

const TextureStore::Glyph& TextureStore::GetGlyph(GlyphKey key) {
    const auto code = std::bit_cast<std::uint64_t>(key);
    if (const auto found = m_glyphs.find(code); found != m_glyphs.end())
        return found->second;
    const auto [bitmap, corner] = Fonts::Inst().Rasterise(key);
    // Half of the empty border is cut off, so that filtering never reaches a neighbour.
    const Vec2 cut = 0.5f / Vec2(bitmap.size);
    const auto inner = [&](const Rect& rect) { return Rect{rect.At(cut), rect.At(1.f - cut)}; };
    const Region region = m_glyphAtlas.Add(bitmap);
    // The same cut applies to the texture and to the drawn rectangle, so the glyph is not
    // stretched.
    return m_glyphs[code] = {{region.texture, inner(region.uv)}, inner({corner, corner + bitmap.size})};
}

TextureStore::Page* TextureStore::LongestUnseenPage() const {
    Page* oldest = nullptr;
    for (const auto& page : m_pages) {
        // Starting from `m_frame` leaves out the pages of this frame, so null means that none can
        // be spared.
        if (page && page->texture.IsLoaded() && page->lastShown < (oldest ? oldest->lastShown : m_frame))
            oldest = page.get();
    }
    return oldest;
}

void TextureStore::MakeRoom() {
    for (const auto& page : m_pages) {
        // A page last shown in frame 100 goes in frame 131.
        if (page && page->source.transient && m_frame - page->lastShown > kTransientFrames)
            page->texture.Unload();
    }
    // Stops even over budget once only this frame's pages are left.
    while (Bytes() > kBudget && LongestUnseenPage())
        LongestUnseenPage()->texture.Unload();
}

void TextureStore::LoadPages() {
    for (const auto& page : m_pages) {
        if (page && page->lastShown == m_frame && !page->texture.IsLoaded()) {
            const MappedFile file(page->source.file);
            page->texture.Write({0, 0}, page->texture.Size(), PixelsOf(page->source, file));
        }
    }
}

std::size_t TextureStore::Bytes() const {
    std::size_t bytes = m_glyphAtlas.Bytes() + m_greyAtlas.Bytes();
    for (const auto& page : m_pages) {
        if (page && (page->texture.IsLoaded() || page->lastShown == m_frame))
            bytes += page->texture.Bytes();
    }
    return bytes;
}

} // namespace posy

// Usage: pack_atlas OUT_DIR < list of PNG files
//
// Trims the pictures and packs them into OUT_DIR/0.rgba, 1.rgba and so on. Prints "page NUMBER WIDTH HEIGHT" for each
// page, and under it "picture LINE X Y LEFT TOP WIDTH HEIGHT": where on the page which piece of a picture lies.

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kMaxPageSize = 4096;
/// One texel of the smallest mipmap. Pictures start on this grid and repeat their edge this far, so none bleeds.
constexpr int kBlock = 4;
/// The empty pixels kept around a drawing, for its edge to fade into.
constexpr int kMargin = 2;

using Pixel = std::array<std::uint8_t, 4>;

struct Piece {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<Pixel> pixels;
};

Pixel Premultiplied(const stbi_uc* straight) {
    const auto scaled = [&](int channel) { return std::uint8_t((straight[channel] * straight[3] + 127) / 255); };
    return {scaled(0), scaled(1), scaled(2), straight[3]};
}

Piece LoadTrimmed(const std::string& file) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> image(stbi_load(file.c_str(), &width, &height, nullptr, 4),
                                                          stbi_image_free);
    if (!image)
        throw std::runtime_error(file + ": " + stbi_failure_reason());
    const auto at = [&](int x, int y) { return image.get() + (y * width + x) * 4; };

    int left = width - 1, top = height - 1, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y)[3] == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    Piece piece{std::max(left - kMargin, 0), std::max(top - kMargin, 0)};
    piece.width = std::min(std::max(left, right) + 1 + kMargin, width) - piece.left;
    piece.height = std::min(std::max(top, bottom) + 1 + kMargin, height) - piece.top;
    for (int y = 0; y < piece.height; ++y) {
        for (int x = 0; x < piece.width; ++x)
            piece.pixels.push_back(Premultiplied(at(piece.left + x, piece.top + y)));
    }
    return piece;
}

int BlocksFor(int pixels) {
    return (pixels + kBlock - 1) / kBlock + 2;
}

/// Places the cells on the smallest square that holds them all, or else as many as fit on the largest page.
void Place(std::vector<stbrp_rect>& cells) {
    constexpr int kMaxBlocks = kMaxPageSize / kBlock;
    constexpr int kStep = 32;
    std::vector<stbrp_node> nodes(kMaxBlocks);
    for (int side = kStep; side <= kMaxBlocks; side += kStep) {
        stbrp_context context;
        stbrp_init_target(&context, side, side, nodes.data(), kMaxBlocks);
        if (stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())))
            return;
    }
}

void WritePage(const std::filesystem::path& folder, int number, const std::vector<stbrp_rect>& cells,
               const std::vector<Piece>& pieces) {
    int width = 0, height = 0;
    for (const stbrp_rect& cell : cells) {
        width = std::max(width, (cell.x + cell.w) * kBlock);
        height = std::max(height, (cell.y + cell.h) * kBlock);
    }
    std::cout << "page " << number << ' ' << width << ' ' << height << '\n';

    std::vector<Pixel> page(width * height);
    for (const stbrp_rect& cell : cells) {
        const Piece& piece = pieces[cell.id];
        const int left = (cell.x + 1) * kBlock, top = (cell.y + 1) * kBlock;
        for (int y = cell.y * kBlock; y < (cell.y + cell.h) * kBlock; ++y) {
            const Pixel* row = &piece.pixels[std::clamp(y - top, 0, piece.height - 1) * piece.width];
            for (int x = cell.x * kBlock; x < (cell.x + cell.w) * kBlock; ++x)
                page[y * width + x] = row[std::clamp(x - left, 0, piece.width - 1)];
        }
        std::cout << "picture " << cell.id << ' ' << left << ' ' << top << ' ' << piece.left << ' ' << piece.top << ' '
                  << piece.width << ' ' << piece.height << '\n';
    }
    std::ofstream file(folder / (std::to_string(number) + ".rgba"), std::ios::binary);
    if (!file.write(reinterpret_cast<const char*>(page.data()), std::ssize(page) * sizeof(Pixel)).flush())
        throw std::runtime_error("cannot write to " + folder.string());
}

void PackAll(const std::filesystem::path& folder) {
    std::vector<Piece> pieces;
    std::vector<stbrp_rect> waiting;
    for (std::string file; std::getline(std::cin, file);) {
        const Piece& piece = pieces.emplace_back(LoadTrimmed(file));
        waiting.push_back({static_cast<int>(waiting.size()), BlocksFor(piece.width), BlocksFor(piece.height)});
    }
    for (int number = 0; !waiting.empty(); ++number) {
        Place(waiting);
        const auto rest = std::ranges::stable_partition(waiting, &stbrp_rect::was_packed).begin();
        if (rest == waiting.begin())
            throw std::runtime_error("a picture is larger than a page: give it a lower resolution");
        WritePage(folder, number, {waiting.begin(), rest}, pieces);
        waiting.erase(waiting.begin(), rest);
    }
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2)
        throw std::runtime_error("usage: pack_atlas OUT_DIR < list of PNG files");
    PackAll(argv[1]);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

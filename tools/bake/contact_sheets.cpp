// Usage: contact_sheets OUT_DIR
//
// Draws every baked picture above its name, as the game would draw it, into OUT_DIR/pictures-01.png and so on.

#include "runtime/host/simulated_device.h"
#include "runtime/render/image.h"
#include "runtime/render/screen.h"
#include "runtime/render/sprite.h"
#include "runtime/render/text.h"
#include "runtime/scene/stage.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace posy {
namespace {

constexpr glm::ivec2 kSheetPixels{1440, 1920};
constexpr int kColumns = 6;
constexpr int kRows = 8;
// Layout units, like the margin, and not pixels of the PNG: the sheet takes its size from
// `Screen::CanvasSize`.
constexpr float kLabelHeight = 30;
constexpr float kMargin = 8;

/// The parts of a drawing are left out, as the whole is there.
std::vector<const Sprite*> WholePictures() {
    std::vector<const Sprite*> pictures;
    for (const auto& [name, sprite] : Sprites::Inst().All()) {
        // A dot in the name is what marks a part.
        if (name.find('.') == name.npos)
            pictures.push_back(&sprite);
    }
    return pictures;
}

void AddCell(Object& sheet, const Sprite& sprite, const Rect& cell) {
    // The margin comes off both sides, and the label off the height alone: a cell of 240 by 240
    // leaves 224 by 194.
    const Vec2 room = cell.Size() - Vec2{0, kLabelHeight} - 2 * kMargin;
    Object& picture = sheet.AddChild("Picture");
    const Vec2 toFit = room / sprite.canvas.Size();
    picture.SetSize(sprite.canvas.Size());
    // The tighter direction decides, so the proportions stay, and the 1 keeps small pictures from
    // being enlarged. In a room of 224 by 194, a canvas of 448 by 97 gives ratios of 0.5 and 2,
    // and is drawn at half size.
    picture.SetScale(std::min({toFit.x, toFit.y, 1.f}));
    // The label takes the bottom strip of the cell, so the middle of what remains lies half a
    // label height above the cell's centre.
    picture.SetPosition(cell.Center() + Vec2{0, kLabelHeight / 2});
    picture.Add<Image>().SetSprite(sprite.name);

    Object& label = sheet.AddChild("Label");
    label.SetSize({room.x, kLabelHeight});
    label.SetPosition(cell.At({0.5f, 0}) + Vec2{0, kLabelHeight / 2});
    Text& text = label.Add<Text>();
    text.SetFontSize(20);
    text.Set(sprite.name);
}

void WriteSheet(Screen& screen, std::span<const Sprite* const> pictures, const std::filesystem::path& file) {
    Object sheet("Sheet");
    sheet.SetSize(Screen::CanvasSize(kSheetPixels.x, kSheetPixels.y));
    const Vec2 cellSize = sheet.Size() / Vec2{kColumns, kRows};
    for (int i = 0; const Sprite* sprite : pictures) {
        // Y grows upwards, so the row is counted from the top to make the sheet read like a page.
        // Picture 0 goes to row 7, the top one, and picture 13 to column 1 of row 5.
        const Vec2 corner = sheet.LocalRect().min + cellSize * Vec2(i % kColumns, kRows - 1 - i / kColumns);
        AddCell(sheet, *sprite, {corner, corner + cellSize});
        ++i;
    }
    screen.Draw(sheet);
    screen.SavePng(file);
}

void WriteSheets(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    SimulatedDevice device;
    device.Boot();
    Screen screen(kSheetPixels.x, kSheetPixels.y);
    const std::vector<const Sprite*> pictures = WholePictures();
    int number = 0;
    // Takes up to 48 pictures a turn, so 100 of them make sheets of 48, 48 and 4, and none at all
    // make no file.
    for (std::span rest(pictures); !rest.empty();) {
        const std::size_t count = std::min<std::size_t>(rest.size(), kColumns * kRows);
        WriteSheet(screen, rest.first(count), folder / fmt::format("pictures-{:02}.png", ++number));
        rest = rest.subspan(count);
    }
}

} // namespace
} // namespace posy

int main(int argc, char** argv) try {
    if (argc != 2)
        throw std::runtime_error("usage: contact_sheets OUT_DIR");
    posy::WriteSheets(argv[1]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}

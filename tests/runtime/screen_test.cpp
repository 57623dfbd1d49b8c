/*
 * Draws small layouts on a Screen and checks the pixels read back and the statistics of the frame.
 * Show hides what was there, instantiates a new layout and draws it; Draw refreshes both `stats`
 * and `frame`, and At and Square read only `frame`. A change made after Show therefore needs
 * another Draw before its pixels can be checked. Tests that need only the statistics call
 * Screen::Build and leave `frame` as it was.
 */
#include "runtime/core/resources.h"
#include "runtime/render/components.h"
#include "runtime/render/hole_backdrop.h"
#include "runtime/render/image.h"
#include "runtime/render/screen.h"
#include "runtime/render/text.h"
#include "runtime/render/textures/texture_store.h"
#include "runtime/scene/layout.h"
#include "runtime/scene/stage.h"
#include "support/device_test.h"

namespace posy {
namespace {

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};

// The largest gap in any one colour channel; alpha is left out.
int Difference(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// Draws on white at one pixel to the unit.
class ScreenTest : public DeviceTest {
protected:
    /// Replaces the last objects with these, given as in a layout's "children".
    Object& Show(const std::string& children) {
        for (Object* old : Stage::Inst().Root().Children())
            old->Hide();
        RegisterRenderComponents();
        const std::string path = "Test" + std::to_string(++m_layouts);
        // The solid square of 4000 units reaches past the canvas on all sides, so a pixel that
        // nothing else covers reads as kWhite. `children` goes in as it is, so its objects need
        // commas between them and none at the end.
        Resources::Inst().Override(path,
                                   R"({"size": 4000, "image": {"fit": "solid"}, "children": [)" + children + "]}");
        Object& object = Instantiate(path, Stage::Inst().Root());
        Draw();
        return object;
    }

    void Draw() {
        stats = screen.Draw(Stage::Inst().Root());
        frame = screen.ReadPixels();
    }

    // Takes units from the middle of the canvas with y upwards, while the bitmap's rows count
    // downwards. With 1920 rows, y = 0 is row 959 and y = -1 is row 960, so pixel (0, 0) lies just
    // above and to the right of the centre.
    Pixel At(int x, int y) const { return frame.At(frame.size.x / 2 + x, frame.size.y / 2 - 1 - y); }

    /// The pixels of a square, row by row from its bottom left.
    std::vector<Pixel> Square(int left, int bottom, int side) const {
        std::vector<Pixel> pixels;
        for (int i = 0; i < side * side; ++i)
            pixels.push_back(At(left + i % side, bottom + i / side));
        return pixels;
    }

    static int LargestDifference(const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
        int largest = 0;
        // Walks the length of `a`, so `b` must be at least as long.
        for (std::size_t i = 0; i < a.size(); ++i)
            largest = std::max(largest, Difference(a[i], b[i]));
        return largest;
    }

    Screen screen{1080, 1920};
    FrameStats stats;
    Bitmap frame{{0, 0}};

private:
    int m_layouts = 0;
};

TEST(CanvasSize, GrowsFromTheDesignSizeWithinItsLimits) {
    // The first has the shape of the design size. 768x1024 keeps the height of 1920 and widens to
    // 768 * 1920 / 1024 = 1440, and 540x1200 keeps the width and grows to 2400. The other two
    // would need 3413 across and 10800 up, and stop at the limits of 1440 and 2520.
    const std::pair<glm::ivec2, Vec2> cases[] = {{{540, 960}, {1080, 1920}},
                                                 {{768, 1024}, {1440, 1920}},
                                                 {{1920, 1080}, {1440, 1920}},
                                                 {{540, 1200}, {1080, 2400}},
                                                 {{100, 1000}, {1080, 2520}}};
    for (const auto& [pixels, canvas] : cases)
        EXPECT_LT(glm::distance(Screen::CanvasSize(pixels.x, pixels.y), canvas), 0.01) << pixels.x << 'x' << pixels.y;
}

TEST_F(ScreenTest, BlendsTintsAndGreys) {
    Show(R"({"alpha": 0.5, "children": [{"size": 40, "image": {"fit": "solid", "color": "#ff000080"}}]},
            {"at": [200, 0], "image": "icon_gold"},
            {"at": [200, 200], "image": {"value": "icon_gold", "color": "#00ff00"}},
            {"at": [200, 400], "image": {"value": "icon_gold", "grey": true}})");
    // The parent's alpha multiplies the colour's: 0.5 * 128/255 is about 0.25, which leaves 255 *
    // 0.75 = 191 of the white in green and blue.
    EXPECT_LE(Difference(At(0, 0), {255, 191, 191}), 1);
    const Pixel gold = At(200, 0);
    EXPECT_GT(gold.r, gold.b + 40);
    // A tint multiplies channel by channel, so pure green keeps the gold's own green and removes
    // the rest.
    EXPECT_LE(Difference(At(200, 200), {0, gold.g, 0}), 1);
    const Pixel grey = At(200, 400);
    EXPECT_TRUE(grey.r == grey.b && grey.r > gold.b && grey.r < gold.r);
}

TEST_F(ScreenTest, SlicesKeepTheirCorners) {
    Show(R"({"pivot": [0, 0], "size": 320, "image": "ui_panel"})");
    const auto bottomLeft = Square(0, 0, 90), topRight = Square(230, 230, 90);
    // The two corners must differ clearly, or the comparisons below would also pass with corners
    // swapped.
    EXPECT_GT(LargestDifference(bottomLeft, topRight), 50);
    Show(R"({"pivot": [0, 0], "size": [500, 900], "image": "ui_panel"})");
    // The same 90 pixels at the new size: the top right square now starts at 500 - 90 = 410 and
    // 900 - 90 = 810.
    EXPECT_LE(LargestDifference(Square(0, 0, 90), bottomLeft), 2);
    EXPECT_LE(LargestDifference(Square(410, 810, 90), topRight), 2);
}

TEST_F(ScreenTest, FillsFromItsSide) {
    Show(R"({"size": 200, "image": {"fit": "solid", "color": "#ff0000", "fill": 0.25, "fillFrom": "bottom"}},
            {"at": [0, 300], "size": [400, 44], "image": {"value": "ui_progress_fill", "fill": 0.5}})");
    // The square spans -100 to 100, and a quarter of its height is 50, so the fill ends at -50:
    // row -51 is the last one filled.
    EXPECT_EQ(At(90, -51), kRed);
    EXPECT_EQ(At(90, -50), kWhite);
    // The bar spans -200 to 200 and is half full from the left, so it ends at 0.
    EXPECT_NE(At(-20, 300), kWhite);
    EXPECT_EQ(At(1, 300), kWhite);
}

TEST_F(ScreenTest, ClippingCutsWithoutDistortingOrCostingADrawCall) {
    // Leaves the opening brace to the caller, who can then put "clip" in front of the same
    // content.
    const std::string turned = R"("size": 80, "children": [{"rotation": 30, "scale": 2, "image": "icon_gold"}]})";
    Show("{" + turned);
    const auto inside = Square(-40, -40, 80);
    const int drawCalls = stats.drawCalls;
    // Unclipped, the turned icon reaches past its parent's box, which covers pixels -40 to 39;
    // without this the clipped case would prove nothing.
    EXPECT_NE(At(40, 0), kWhite);
    Show(R"({"clip": true, )" + turned);
    EXPECT_LE(LargestDifference(Square(-40, -40, 80), inside), 3);
    EXPECT_EQ(At(40, 0), kWhite);
    EXPECT_EQ(At(0, -41), kWhite);
    // Equal counts show that the clip does not split a batch.
    EXPECT_EQ(stats.drawCalls, drawCalls);
}

TEST_F(ScreenTest, MergesBatchesButKeepsTheOrderOfWhatOverlaps) {
    std::string piles;
    for (int y = -800; y <= 800; y += 200) {
        // The braces are doubled because fmt would take single ones for placeholders.
        piles += fmt::format(R"({{"at": [0, {}], "image": "icon_gold", "children": [
            {{"size": 60, "image": {{"fit": "solid", "color": "#ff0000"}}}}, {{"size": 20, "image": "icon_gold"}}]}},)",
                             y);
    }
    Show(piles + R"({"at": [5000, 0], "text": "culled"})");
    // Nine piles of three images come to one draw for the background and one for each layer, and
    // the text far outside the canvas adds none.
    EXPECT_EQ(stats.drawCalls, 4);
    for (int y = -800; y <= 800; y += 200) {
        // At x = 20 the red square (half width 30) shows beside the small icon (half width 10). At
        // x = 0 the green channel proves that the icon is on top, as the red has none.
        EXPECT_EQ(At(20, y), kRed) << y;
        EXPECT_GT(At(0, y).g, 100) << y;
    }
}

TEST_F(ScreenTest, TheBackdropIsEvenOutsideItsHole) {
    Show(R"({"name": "Dim", "size": [1000, 1800], "holeBackdrop": {"color": "#00000080"}})")
        .Child<HoleBackdrop>("Dim")
        .SetHole(Rect::Around({100, 200}, {200, 200}), 100);
    // The hole was set after Show had drawn.
    Draw();
    EXPECT_EQ(At(190, 200), kWhite);
    EXPECT_EQ(At(510, 0), kWhite);
    // Halfway between the dimmed 127 and the white 255: the edge fades over some pixels outside
    // the hole.
    EXPECT_NEAR(At(212, 200).r, 190, 10);
    // This square ends below y = 0 and the hole begins at 100, so even its soft edge stays clear.
    // White under black of alpha 128 is 127.
    EXPECT_LE(LargestDifference(Square(-500, -900, 900), std::vector(900 * 900, Pixel{127, 127, 127})), 1);
    // Inside the hole's rectangle but near its corner, which is rounded off and so fully dimmed.
    EXPECT_NEAR(At(195, 295).r, 127, 1);
}

TEST_F(ScreenTest, TextIsOutlinedRevealedAndSharpOnceItsScaleRests) {
    Object& object = Show(R"({"name": "T", "text": {"value": "II", "color": "#ff0000", "outline": "#0000ff"}})");
    Text& text = object.Child<Text>("T");
    // Counts pixels whose red is neither nearly full nor nearly absent, which are the soft edges
    // of the letters.
    const auto blurredPixels = [&] {
        return std::ranges::count_if(Square(-100, -100, 200), [](Pixel p) { return p.r > 20 && p.r < 235; });
    };
    text.Obj().SetScale(5.5f);
    Draw();
    // Kept from the first draw after the scale changed; the next draw finds the scale at rest and
    // must have clearly fewer soft pixels.
    const auto whileMoving = blurredPixels();
    Draw();
    EXPECT_LT(blurredPixels(), whileMoving * 0.85);

    // Two equal letters share the width, so their stems stand a quarter of it left and right of
    // the middle, enlarged by the scale of 5.5.
    const int stem = static_cast<int>(text.Measure().x / 4 * 5.5f);
    EXPECT_EQ(At(stem, 0), kRed);
    EXPECT_EQ(At(0, 0), (Pixel{0, 0, 255, 255}));
    text.Reveal(1);
    Draw();
    // The first letter stays where it was and is not centred anew when the second is hidden.
    EXPECT_EQ(At(-stem, 0), kRed);
    EXPECT_EQ(At(stem, 0), kWhite);
    EXPECT_EQ(text.CharacterAt(text.CaretPosition(1) + Vec2{2, 9}), 1);
}

TEST_F(ScreenTest, TexturesStayWithinTheBudgetAndLargeOnesGo) {
    Image& image = Show(R"({"name": "I", "size": 100, "image": "story_lane"})").Child<Image>("I");
    image.SetSprite("");
    // Gives the store sixty frames without the sprite, after which its texture must be gone.
    for (int i = 0; i < 60; ++i)
        stats = screen.Build(Stage::Inst().Root());
    EXPECT_EQ(stats.textureBytes, 0u);

    std::map<int, std::string> oneOfEachPage;
    // Later names replace earlier ones, which leaves one sprite for each page.
    for (const auto& [name, sprite] : Sprites::Inst().All())
        oneOfEachPage[sprite.page] = name;
    for (const auto& [page, name] : oneOfEachPage) {
        image.SetSprite(name);
        EXPECT_LE(screen.Draw(Stage::Inst().Root()).textureBytes, TextureStore::kBudget);
    }
}

TEST_F(ScreenTest, OldGlyphsMakeRoomForPagesThatAreAllShown) {
    Object& things = Show(R"({"image": "icon_gold"}, {"image": "flower_rose_icon"}, {"image": "vase_clay"},
                             {"name": "Story", "image": ""}, {"name": "T", "text": "花巷的春天"})");
    Text& text = things.Child<Text>("T");
    // Each new size needs glyphs of its own, so the textures grow until less than about 6 MB of
    // the budget is left. The next sprite then fits only if glyphs of past sizes give way.
    for (float size = 150; stats.textureBytes < TextureStore::kBudget - 6'000'000; ++size) {
        ASSERT_LT(size, 250) << "the shared pages have shrunk: show more of them";
        text.SetFontSize(size);
        stats = screen.Build(Stage::Inst().Root());
    }
    things.Child<Image>("Story").SetSprite("story_lane");
    EXPECT_LE(screen.Build(Stage::Inst().Root()).textureBytes, TextureStore::kBudget);
}

TEST_F(ScreenTest, PreloadingSparesTheFirstFrameAndDrawsNothing) {
    Show(R"({"preload": ["vase_clay"]})");
    // A copy, since Draw overwrites `stats`.
    const FrameStats first = stats;
    EXPECT_EQ(first.textureBytes, 0u);
    Draw();
    Draw();
    EXPECT_GT(stats.textureBytes, 0u);
    // The texture was loaded by the later draws, yet no geometry came with it.
    EXPECT_EQ(stats.vertices, first.vertices);
}

TEST_F(ScreenTest, OutlivesARestart) {
    const std::string things = R"({"image": {"value": "icon_gold", "grey": true}}, {"text": "花 1"})";
    Show(things);
    // Copied before the second Show replaces it. The Screen itself lives through the boot, and its
    // picture must come out the same to the last pixel.
    const Bitmap before = frame;
    device.Boot();
    Show(things);
    EXPECT_TRUE(frame.pixels == before.pixels);
}

} // namespace
} // namespace posy

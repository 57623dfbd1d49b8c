/*
 * Arranges short strings in boxes centred on the origin and checks where lines break, which
 * letters take a colour, how far the font shrinks and where the text ends. Widths of boxes come
 * from measuring a sample string with the same layout, so the cases speak of what fits and not of
 * pixels. The text is set before it is arranged, and the layout keeps it for a later arrangement.
 */
#include "runtime/render/lettering/fonts.h"
#include "runtime/render/lettering/text_layout.h"
#include "support/device_test.h"

namespace posy {
namespace {

using Lines = std::vector<std::u32string>;

class TextLayoutTest : public DeviceTest {
protected:
    TextLayout Arranged(std::string_view text, Vec2 box, TextStyle style = {.fontSize = 40, .wrap = true}) {
        TextLayout layout;
        layout.SetText(text);
        layout.Arrange(style, Rect::Around(Vec2{0}, box));
        return layout;
    }

    // The cases use this as the width of one unbroken line at font size 40, so a box of zero must
    // not break the text although the default style wraps.
    float WidthOf(std::string_view text) { return Arranged(text, Vec2{0}).Size().x; }

    // Letters with exactly the same y form a line. Up is positive, so y is negated for the sorted
    // map to yield the top line first.
    static Lines LinesOf(const TextLayout& layout) {
        std::map<float, std::u32string> byDepth;
        for (const auto& letter : layout.Letters())
            byDepth[-letter.position.y] += letter.character;
        Lines lines;
        for (const auto& [depth, line] : byDepth)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(TextLayoutTest, WrapsWhereAReaderExpects) {
    // Spaces and line breaks stay in the line they end, and a trailing space may overhang the box.
    // The comma may not begin a line, so it takes the character before it down too; an opening
    // bracket may not end one. A number moves down whole, as 1200 does, unless it is wider than
    // the box: seven zeros split into five and two.
    const struct {
        const char* text;
        const char* boxHolds;
        Lines lines;
    } cases[] = {
        {"water the roses", "water the ro", {U"water the ", U"roses"}},
        {"water the roses", "water the", {U"water the ", U"roses"}},
        {"a\nb c", "water the", {U"a\n", U"b c"}},
        {"a 0000000", "00000", {U"a ", U"00000", U"00"}},
        {"花巷的春天", "花巷的", {U"花巷的", U"春天"}},
        {"花巷的，春天", "花巷的", {U"花巷", U"的，春", U"天"}},
        {"花巷《春天》", "花巷的花", {U"花巷《春", U"天》"}},
        {"花巷《春》", "花巷的", {U"花巷", U"《春》"}},
        {"得到1200金币", "得到120", {U"得到", U"1200金", U"币"}},
    };
    for (const auto& each : cases) {
        // With both sizes at 40 the text cannot shrink to fit, so it has to wrap at the size
        // WidthOf measured.
        const TextStyle style{.fontSize = 40, .minFontSize = 40, .wrap = true};
        EXPECT_EQ(LinesOf(Arranged(each.text, {WidthOf(each.boxHolds), 0}, style)), each.lines) << each.text;
    }
}

TEST_F(TextLayoutTest, TagsColourTheirLettersAndAnythingElseIsLiteral) {
    const TextLayout layout = Arranged("a<color=#ff0000>b<color=#0000ff>c</color>d</color>e", Vec2{0});
    std::vector<std::optional<Color>> colors;
    for (const auto& letter : layout.Letters())
        colors.push_back(letter.color);
    const Color red = Color::Rgb(0xff0000);
    EXPECT_THAT(colors, ::testing::ElementsAre(std::nullopt, red, Color::Rgb(0x0000ff), red, std::nullopt));

    // The literals are ASCII, so one letter for each byte means that nothing was taken as a tag.
    for (const std::string literal : {"3 < 4", "<b>", "<color=rosy>", "<color=#ff0000", "</color>"})
        EXPECT_EQ(Arranged(literal, Vec2{0}).Letters().size(), literal.size()) << literal;
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsItMustAndMay) {
    const float width = WidthOf("Hydrangea");
    // At 0.9 of the width, 40 becomes 36. Half the width would need 20, but the default minimum
    // stops it at 30 and the text overflows.
    const struct {
        Vec2 box;
        float fontSize;
        bool overflows;
    } cases[] = {{{width, 100}, 40, false},
                 {{width * 0.9f, 100}, 36, false},
                 {{width, 42}, 35, false},
                 {{width / 2, 100}, 30, true}};
    for (const auto& each : cases) {
        const TextLayout layout = Arranged("Hydrangea", each.box, {.fontSize = 40});
        EXPECT_EQ(layout.FontSize(), each.fontSize);
        EXPECT_EQ(layout.Overflows(), each.overflows);
    }
}

TEST_F(TextLayoutTest, AlignsInItsBoxAndFollowsItsSize) {
    const TextStyle topRight{.fontSize = 40, .alignment = {1, 1}};
    TextLayout layout = Arranged("rose", {400, 200}, topRight);
    EXPECT_NEAR(layout.End().x, 200, 0.01);
    EXPECT_NEAR(layout.End().y, 100 - layout.Size().y / 2, 0.01);
    // Arranged again without setting the text: the right edge moves from 400 / 2 to 600 / 2.
    layout.Arrange(topRight, Rect::Around(Vec2{0}, {600, 200}));
    EXPECT_NEAR(layout.End().x, 300, 0.01);
}

TEST_F(TextLayoutTest, TheFontsKnowWhatTheyLack) {
    EXPECT_TRUE(Fonts::Inst().Has(U'é'));
    EXPECT_TRUE(Fonts::Inst().Has(U'巷'));
    EXPECT_FALSE(Fonts::Inst().Has(U'\U0001f337'));
}

} // namespace
} // namespace posy

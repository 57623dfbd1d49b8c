/*
 * Turns a string with colour tags into letters and places them in a box. Setting the text measures
 * the letters at a font size of 1, so arranging can try several sizes without asking the fonts
 * again. Arranging breaks the lines at the full size, repeats this at smaller sizes while they
 * overflow, and places the letters once at the end. The text must be set first, and positions hold
 * until it or the arrangement changes.
 */
#include "runtime/render/lettering/text_layout.h"

#include "runtime/core/strings.h"
#include "runtime/render/lettering/fonts.h"

#include <algorithm>
#include <cmath>

namespace posy {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kDefaultShrink = 0.75f;
/// A box made to a text's own measure must hold it despite rounding.
constexpr float kTolerance = 0.01f;

constexpr std::u32string_view kClosing = U",.!?:;)]}%~，。、！？：；）】》〉」』”’…—～％·";
constexpr std::u32string_view kOpening = U"([{（【《〈「『“‘";

bool IsChinese(char32_t character) {
    return (character >= 0x2e80 && character <= 0x9fff) || (character >= 0xf900 && character <= 0xffef);
}

// A break falls after a space, never before it. Closing marks may not start a line, nor opening
// ones end it.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ' || kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos)
        return false;
    return before == ' ' || IsChinese(before) || IsChinese(after);
}

/// Takes a colour tag off the front of `text`, if one is there, and applies it to the colours that are open.
bool PopTag(std::string_view& text, std::vector<Color>& open) {
    constexpr std::string_view kStart = "<color=";
    constexpr std::string_view kEnd = "</color>";
    // A closing tag with no colour open is not taken, and shows as text, as does an opening tag
    // whose colour cannot be read.
    if (text.starts_with(kEnd) && !open.empty()) {
        open.pop_back();
        text.remove_prefix(kEnd.size());
        return true;
    }
    const std::size_t close = text.starts_with(kStart) ? text.find('>') : text.npos;
    const auto color = close != text.npos ? ParseColor(text.substr(0, close).substr(kStart.size())) : std::nullopt;
    if (color) {
        open.push_back(*color);
        text.remove_prefix(close + 1);
    }
    return color.has_value();
}

} // namespace

void TextLayout::SetText(std::string_view text, bool literal) {
    m_arranged = false;
    m_letters.clear();
    for (std::vector<Color> open; !text.empty();) {
        if (literal || !PopTag(text, open))
            m_letters.push_back({PopCharacter(text), open.empty() ? std::nullopt : std::optional(open.back())});
    }
    char32_t next = 0;
    // Goes backwards so that the following character is known for kerning. Control characters keep
    // an advance of 0.
    for (auto letter = m_letters.rbegin(); letter != m_letters.rend(); next = letter++->character) {
        if (letter->character >= ' ')
            letter->advance = Fonts::Inst().Advance(letter->character, next);
    }
}

void TextLayout::Arrange(const TextStyle& style, const Rect& box) {
    if (m_arranged && style == m_style && box == m_box)
        return;
    m_arranged = true;
    m_style = style;
    m_box = box;
    const float smallest = style.minFontSize.value_or(style.fontSize * kDefaultShrink);
    BreakLines(style.fontSize);
    // Size 36 with the default limit goes down by 1 to 27. The last step lands on the limit
    // itself, which ends the loop even if the text still overflows.
    while (Overflows() && m_fontSize > smallest)
        BreakLines(std::max(m_fontSize - 1, smallest));
    PlaceLetters();
}

bool TextLayout::Overflows() const {
    const Vec2 room = m_box.Size();
    return (room.x > 0 && m_size.x > room.x + kTolerance) || (room.y > 0 && m_size.y > room.y + kTolerance);
}

TextLayout::Line TextLayout::TakeLine(std::size_t begin) const {
    const float room = m_style.wrap ? m_box.Size().x : 0;
    std::optional<Line> atLastBreak;
    Line line{begin};
    for (float pen = 0; line.end < m_letters.size(); ++line.end) {
        const Letter& letter = m_letters[line.end];
        // The line break belongs to the line it ends, so the next line begins after it.
        if (letter.character == '\n')
            return {line.end + 1, line.width};
        // The first letter is taken even if it is wider than the box. Without this a line could be
        // empty, and `BreakLines` would not end.
        const bool isFirst = line.end == begin;
        // `line` does not hold this letter yet, so the copy ends just before it.
        if (room > 0 && !isFirst && MayBreakBetween(m_letters[line.end - 1].character, letter.character))
            atLastBreak = line;
        pen += letter.advance * m_fontSize;
        // A space moves the pen but neither widens the line nor overflows it.
        if (letter.character == ' ')
            continue;
        // A word with no earlier place to break is cut at this letter.
        if (room > 0 && !isFirst && pen > room + kTolerance)
            return atLastBreak.value_or(line);
        line.width = pen;
    }
    return line;
}

void TextLayout::BreakLines(float fontSize) {
    m_fontSize = fontSize;
    m_lines.assign(1, TakeLine(0));
    while (m_lines.back().end < m_letters.size())
        m_lines.push_back(TakeLine(m_lines.back().end));
    // A final line break opens an empty line, where `End` must lie.
    if (!m_letters.empty() && m_letters.back().character == '\n')
        m_lines.push_back({m_letters.size()});
    m_size.x = std::ranges::max(m_lines, {}, &Line::width).width;
    // Spacing applies only between lines: two lines at size 20 with spacing 1.5 take 24 * 2.5 =
    // 60.
    m_size.y = fontSize * kLineHeight * (1 + static_cast<float>(m_lines.size() - 1) * m_style.lineSpacing);
}

void TextLayout::PlaceLetters() {
    const Vec2 anchor = m_box.At(m_style.alignment);
    const float lineHeight = m_fontSize * kLineHeight;
    // Two lines of 24 centred on 0 have their middles at 12 and -12.
    float middle = anchor.y + m_size.y * (1 - m_style.alignment.y) - lineHeight / 2;
    std::size_t next = 0;
    for (const Line& line : m_lines) {
        m_end = {anchor.x - line.width * m_style.alignment.x, middle};
        for (; next < line.end; ++next) {
            m_letters[next].position = m_end;
            m_end.x += m_letters[next].advance * m_fontSize;
        }
        middle -= lineHeight * m_style.lineSpacing;
    }
}

} // namespace posy

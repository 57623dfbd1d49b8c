#pragma once

#include "runtime/core/geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace posy {

struct TextStyle {
    float fontSize = 36;
    std::optional<float> minFontSize;
    float lineSpacing = 1;
    Vec2 alignment{0.5f}; ///< From (0, 0) at the bottom left of the box to (1, 1).
    bool wrap = false;

    bool operator==(const TextStyle&) const = default;
};

/// Breaks a text into lines, shrinks it to fit a box, and places each character.
class TextLayout {
public:
    struct Letter {
        char32_t character = 0;
        std::optional<Color> color; ///< Given by a tag.
        float advance = 0;          ///< At a font size of 1.
        Vec2 position{0};           ///< Of its left side, at the middle of its line.
    };

    /// A literal text has no colour tags: what a player typed shows as typed.
    void SetText(std::string_view text, bool literal = false);
    /// Does nothing if nothing has changed. A box without width, or height, is no limit that way.
    void Arrange(const TextStyle& style, const Rect& box);

    const std::vector<Letter>& Letters() const { return m_letters; }
    /// Where a letter after the last would be.
    Vec2 End() const { return m_end; }
    float FontSize() const { return m_fontSize; }
    Vec2 Size() const { return m_size; }
    bool Overflows() const;

private:
    struct Line {
        std::size_t end = 0;
        float width = 0; ///< Without the spaces at its end.
    };

    Line TakeLine(std::size_t begin) const;
    void BreakLines(float fontSize);
    void PlaceLetters();

    std::vector<Letter> m_letters;
    std::vector<Line> m_lines;
    TextStyle m_style;
    Rect m_box;
    bool m_arranged = false;
    float m_fontSize = 0;
    Vec2 m_size{0};
    Vec2 m_end{0};
};

} // namespace posy

#pragma once

#include "runtime/render/lettering/text_layout.h"
#include "runtime/scene/graphic.h"

#include <string>
#include <vector>

namespace posy {

/// Draws UTF-8 text with "<color=#rrggbb>...</color>" tags inside the object's rectangle. On an object without a
/// size it is unbounded and aligned on the origin.
///
/// Layout: `{ "value": text or [en, zh], "fontSize": 36, "color", "outline": colour, "outlineWidth",
/// "align": "left" | "center" | "right", "valign": "top" | "middle" | "bottom", "wrap": false, "minFontSize",
/// "lineSpacing", "literal": false }`. It is centred both ways by default, and shrinks to fit, down to three quarters
/// of its size unless "minFontSize" says otherwise. The outline is 11% of the size wide by default. A literal text
/// reads no tags, for what a player has typed. A pair of texts follows the language: it is read again whenever the
/// object shows, as a pooled one may have been built in the other.
class Text : public Graphic {
public:
    void Configure(const Fields& settings) override;
    void OnEnabled() override;
    void Draw(Painter& painter, const Affine& transform, Color tint) override;

    /// Replaces the layout's text, and its pair.
    void Set(std::string text);
    void Set(int number) { Set(std::to_string(number)); }
    const std::string& Get() const { return m_text; }
    void SetFontSize(float size) { m_style.fontSize = size; }
    void SetOutline(Color color) { m_outline = color; }
    void SetLiteral();

    /// The size that the text takes, after wrapping and shrinking. Known at once, also on an inactive object.
    Vec2 Measure() const;
    /// Where the lines lie in the object's own space, as they are aligned in its rectangle.
    Rect InkRect() const;
    /// Whether it leaves its rectangle even at its smallest.
    bool Overflows() const;

    /// The number of characters, tags not counted.
    int CharacterCount() const;
    /// Shows only the first characters, laid out as in the whole text. `Set` shows all again.
    void Reveal(int characters) { m_revealed = characters; }
    /// The local point before a character, at the middle of its line, and the reverse.
    Vec2 CaretPosition(int character) const;
    int CharacterAt(Vec2 localPoint) const;

private:
    const TextLayout& Layout() const;
    void ShowText(std::string text);

    std::vector<std::string> m_translations; ///< The layout's pair; empty once the code sets the text.
    std::string m_text;
    TextStyle m_style;
    Color m_outline{0, 0, 0, 0};
    std::optional<float> m_outlineWidth;
    std::optional<int> m_revealed;
    bool m_literal = false;
    float m_drawnScale = 1;
    mutable TextLayout m_layout;
};

} // namespace posy

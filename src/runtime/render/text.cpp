/*
 * Shows a string by keeping two things in step: the text itself, and a layout that parses it and
 * places its letters. Changes of text go through `SetText`, while size, wrapping and alignment
 * take effect when `Layout` next arranges the letters. Drawing, measuring and finding the caret
 * all go through `Layout`, so they agree on where the letters are.
 */
#include "runtime/render/text.h"

#include "runtime/render/painter.h"
#include "runtime/scene/layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>

namespace posy {
namespace {

constexpr float kDefaultOutline = 0.11f;
/// How far the baseline lies below the middle of a line, which centres capitals and Chinese characters alike.
constexpr float kBaselineDrop = 0.36f;

/// While its scale is changing a text makes do with the glyphs of the nearest power of two, mostly those of 1.
float CoarseScale(float scale) {
    // A scale of 1.3 gives 1 and 1.5 gives 2. The floor of 0.75 rounds to 1, so the result is
    // never smaller.
    return std::exp2(std::round(std::log2(std::max(scale, 0.75f))));
}

} // namespace

void Text::Configure(const Fields& settings) {
    if (settings.Get("literal", false))
        SetLiteral();
    std::vector<std::string> texts = Layouts::Inst().ReadTranslations(settings, "value");
    ShowText(Layouts::Inst().InLanguage(texts));
    // Only a pair is kept for `OnEnabled`, and it is moved after `ShowText` has chosen from it.
    if (texts.size() == 2)
        m_translations = std::move(texts);
    SetColor(settings.Get("color", GetColor()));
    settings("fontSize", m_style.fontSize)("wrap", m_style.wrap)("lineSpacing", m_style.lineSpacing);
    settings("outline", m_outline);
    settings.Choose("align", m_style.alignment.x, {{"left", 0.f}, {"center", 0.5f}, {"right", 1.f}});
    settings.Choose("valign", m_style.alignment.y, {{"bottom", 0.f}, {"middle", 0.5f}, {"top", 1.f}});
    if (settings.Raw("minFontSize"))
        m_style.minFontSize = settings.Get<float>("minFontSize");
    if (settings.Raw("outlineWidth"))
        m_outlineWidth = settings.Get<float>("outlineWidth");
}

void Text::Draw(Painter& painter, const Affine& transform, Color tint) {
    const TextLayout& layout = Layout();
    // `Layout` has to run first, as `CharacterCount` does not arrange anything. A negative count
    // shows nothing, and one too large shows all.
    const auto shown = std::span(layout.Letters()).first(std::clamp(m_revealed.value_or(INT_MAX), 0, CharacterCount()));
    const float size = layout.FontSize();
    // Alignment may put the first letter at either end of the text, so the box around it is twice
    // the text's size, with a margin for glyphs that reach beyond.
    if (shown.empty() || !painter.Shows(transform * Rect::Around(shown[0].position, 2.f * (layout.Size() + size))))
        return;

    const float scale = std::max(glm::length(transform.x), glm::length(transform.y));
    // The scale is compared with that of the previous draw. Going from 1 to 1.5 uses glyphs for 2
    // at first, and exact ones on the next draw if it stays at 1.5.
    const bool atRest = std::abs(scale - std::exchange(m_drawnScale, scale)) < 1e-5f;
    const Painter::Pen pen = painter.MakePen(transform, size, atRest ? scale : CoarseScale(scale));
    const Vec2 toBaseline{0, -kBaselineDrop * size};
    if (m_outline.a > 0) {
        // A width of 4 at size 36 becomes 3 when the text shrinks to 27.
        const float width = m_outlineWidth ? *m_outlineWidth * size / m_style.fontSize : kDefaultOutline * size;
        // Squared, or the outline would darken the fading letters through which it shows.
        const Color color = m_outline.Faded(tint.a * tint.a);
        // All outlines come before all letters, or an outline would cover the neighbouring letter.
        for (const auto& letter : shown)
            painter.DrawGlyph(pen, letter.character, letter.position + toBaseline, width, color);
    }
    for (const auto& letter : shown) {
        // A colour from a tag replaces the tint but still fades with its alpha.
        const Color color = letter.color ? letter.color->Faded(tint.a) : tint;
        painter.DrawGlyph(pen, letter.character, letter.position + toBaseline, 0, color);
    }
}

void Text::OnEnabled() {
    if (!m_translations.empty())
        ShowText(Layouts::Inst().InLanguage(m_translations));
}

void Text::Set(std::string text) {
    m_translations.clear();
    m_revealed.reset();
    ShowText(std::move(text));
}

void Text::ShowText(std::string text) {
    if (text == m_text)
        return;
    m_text = std::move(text);
    m_layout.SetText(m_text, m_literal);
}

void Text::SetLiteral() {
    m_literal = true;
    // `ShowText` would return early here, as the text is the same and only its reading changes.
    m_layout.SetText(m_text, m_literal);
}

const TextLayout& Text::Layout() const {
    m_layout.Arrange(m_style, Obj().LocalRect());
    return m_layout;
}

Vec2 Text::Measure() const {
    return Layout().Size();
}

Rect Text::InkRect() const {
    const Rect box = Obj().LocalRect();
    const Vec2 size = Measure();
    // In a box 100 wide, a centred text of 60 starts at 20. One of 140 starts at -20, leaving the
    // box equally on both sides.
    const Vec2 min = box.min + (box.Size() - size) * m_style.alignment;
    return {min, min + size};
}

bool Text::Overflows() const {
    return Layout().Overflows();
}

int Text::CharacterCount() const {
    return static_cast<int>(m_layout.Letters().size());
}

Vec2 Text::CaretPosition(int character) const {
    const auto index = static_cast<std::size_t>(std::max(character, 0));
    return index < Layout().Letters().size() ? Layout().Letters()[index].position : Layout().End();
}

int Text::CharacterAt(Vec2 localPoint) const {
    // The nearest line first, then the nearest place on it.
    const auto distance = [&](int character) {
        const Vec2 offset = glm::abs(CaretPosition(character) - localPoint);
        return std::pair(offset.y, offset.x);
    };
    int nearest = 0;
    // The count itself is included, as the caret may stand after the last character. A tie keeps
    // the earlier one, and an empty text gives 0.
    for (int character = 1; character <= CharacterCount(); ++character) {
        if (distance(character) < distance(nearest))
            nearest = character;
    }
    return nearest;
}

} // namespace posy

/*
 * Keeps typed text as a byte string while counting the cursor and the limit in characters, and
 * mirrors it into a text object with a blinking caret. A press takes the focus. Committed text
 * then arrives through Insert, and keys move the cursor or call Erase. These paths end in Refresh,
 * which rebuilds the display from the value, the cursor and the pending composition. The
 * composition is shown at the cursor but stays out of the value.
 */
#include "runtime/ui/input_field.h"

#include "runtime/core/fields.h"
#include "runtime/core/strings.h"
#include "runtime/render/lettering/fonts.h"
#include "runtime/render/painter.h"
#include "runtime/render/text.h"
#include "runtime/ui/input.h"

#include <algorithm>
#include <cmath>

namespace posy {
namespace {

constexpr float kCaretWidth = 4;
constexpr float kMinCaretHeight = 40;
constexpr float kBlinkSeconds = 1;

class Caret : public Graphic {
public:
    void Draw(Painter& painter, const Affine& transform, Color tint) override {
        painter.FillRect(Obj().LocalRect(), transform, tint);
    }
};

int CountCharacters(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count)
        PopCharacter(text);
    return count;
}

// Skips `character` characters and counts the bytes they took. If the second character of three
// takes two bytes, character 2 starts at byte 3. A number past the end gives the size of the text,
// and one below 1 gives 0.
std::size_t ByteOffset(std::string_view text, int character) {
    std::string_view rest = text;
    for (; character > 0 && !rest.empty(); --character)
        PopCharacter(rest);
    return text.size() - rest.size();
}

/// Control characters and those that the lettering would draw as a box (emoji, joiners) are left out.
bool IsTypable(char32_t character) {
    return character >= U' ' && character != U'\x7f' && character != U'\ufffd' && Fonts::Inst().Has(character);
}

} // namespace

void InputField::Configure(const Fields& settings) {
    m_text = Obj().Find<Text>(settings.Get<std::string>("text", "Text"));
    if (!m_text)
        settings.Fail("text", "names no text");
    m_placeholder = Obj().Find(settings.Get<std::string>("placeholder", "Placeholder"));
    if (!m_placeholder && settings.Raw("placeholder"))
        settings.Fail("placeholder", "names no object");
    settings("limit", m_limit);
    m_text->SetLiteral();
    m_caret = m_text->Obj().AddChild("Caret");
    m_caret->Add<Caret>();
    m_caret->Hide();
    MakeTouchable(Obj());
}

void InputField::OnUpdate(float seconds) {
    // The time wraps within one second and the caret shows for the first half of it: 0.9 plus 0.2
    // becomes 0.1, which is visible.
    m_blinkTime = std::fmod(m_blinkTime + seconds, kBlinkSeconds);
    m_caret->SetAlpha(m_blinkTime < kBlinkSeconds / 2 ? 1 : 0);
}

void InputField::Set(std::string_view text) {
    m_value.clear();
    m_cursor = 0;
    Insert(text);
}

bool InputField::HasFocus() const {
    return Input::Inst().Focus() == this;
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Input::Inst().SetFocus(this);
    // The shown text may include a composition, so the character hit can lie past the end of the
    // value.
    m_cursor = std::min(m_text->CharacterAt(m_text->Obj().ToLocal(event.position)), CountCharacters(m_value));
    Refresh();
}

void InputField::OnText(std::string_view text) {
    const std::size_t before = m_value.size();
    Insert(text);
    // Insert only ever adds, so an equal size means that every character was refused and there is
    // no change to report.
    if (m_value.size() != before)
        changed(std::string(m_value));
}

void InputField::OnComposition(std::string_view text) {
    m_composition = text;
    Refresh();
}

void InputField::OnKey(Key key) {
    if (!m_composition.empty())
        return; // The keys belong to the input method.
    switch (key) {
    case Key::Backspace: Erase(m_cursor - 1); break;
    case Key::Delete: Erase(m_cursor); break;
    case Key::Left: m_cursor = std::max(m_cursor - 1, 0); break;
    case Key::Right: m_cursor = std::min(m_cursor + 1, CountCharacters(m_value)); break;
    case Key::Enter:
        // Released before the signal, so that a listener that gives the focus back does not lose
        // it again here.
        ReleaseFocus();
        submitted(std::string(m_value));
        break;
    }
    Refresh();
}

void InputField::OnFocusLost() {
    OnComposition("");
    editEnded(std::string(m_value));
}

void InputField::Insert(std::string_view text) {
    // The limit is checked before each character, and 0 means none. With a limit of 12 and 11
    // characters held, "ab" adds only the a.
    while (!text.empty() && (m_limit == 0 || CountCharacters(m_value) < m_limit)) {
        const std::string_view from = text;
        // PopCharacter shortens `text` from the front, so the bytes it has lost since `from` are
        // the character just read. The cursor advances only for characters that go in.
        if (IsTypable(PopCharacter(text)))
            m_value.insert(ByteOffset(m_value, m_cursor++), from.substr(0, from.size() - text.size()));
    }
    OnComposition("");
}

void InputField::Erase(int character) {
    if (character < 0 || character >= CountCharacters(m_value))
        return;
    const std::size_t first = ByteOffset(m_value, character);
    m_value.erase(first, ByteOffset(m_value, character + 1) - first);
    // Backspace erased the character before the cursor, so this steps back by one. After Delete it
    // changes nothing.
    m_cursor = character;
    changed(std::string(m_value));
}

void InputField::ReleaseFocus() {
    // Without this test, disabling one field would take the keyboard from another.
    if (HasFocus())
        Input::Inst().SetFocus(nullptr);
}

void InputField::Refresh() {
    m_text->Set(std::string(m_value).insert(ByteOffset(m_value, m_cursor), m_composition));
    if (m_placeholder)
        m_placeholder->SetActive(m_text->Get().empty());
    m_caret->SetActive(HasFocus());
    if (!HasFocus())
        return;
    // Restarting the blink keeps the caret visible while the player types or moves it.
    m_blinkTime = 0;
    m_caret->SetPosition(m_text->CaretPosition(m_cursor + CountCharacters(m_composition)));
    m_caret->SetSize({kCaretWidth, std::max(m_text->Measure().y, kMinCaretHeight)});
    m_caret->GetGraphic()->SetColor(m_text->GetColor());
}

} // namespace posy

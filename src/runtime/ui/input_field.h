#pragma once

#include "runtime/core/signal.h"
#include "runtime/scene/component.h"
#include "runtime/ui/pointer.h"

#include <string>

namespace posy {

class Text;

/// One line that the player can type into, also through an input method. A tap gives it the keyboard.
///
/// Layout: `{ "text": "Text", "placeholder": "Placeholder", "limit": 12 }`. The first two are the paths of the
/// child that shows the text and of the one, if any, that shows while it is empty. "limit" counts characters. The text
/// shows what was typed letter for letter: a tag typed is no tag.
class InputField : public Component, public PointerHandler, public TextHandler {
public:
    void Configure(const Fields& settings) override;
    void OnUpdate(float seconds) override;
    void OnDisabled() override { ReleaseFocus(); }

    const std::string& Get() const { return m_value; }
    /// Raises no signal.
    void Set(std::string_view text);
    bool HasFocus() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnText(std::string_view text) override;
    void OnComposition(std::string_view text) override;
    void OnKey(Key key) override;
    void OnFocusLost() override;

    /// The player changed the text.
    Signal<const std::string&> changed;
    /// The player pressed Enter.
    Signal<const std::string&> submitted;
    /// It lost the keyboard, by Enter or in any other way.
    Signal<const std::string&> editEnded;

private:
    void Insert(std::string_view text);
    void Erase(int character);
    void ReleaseFocus();
    void Refresh();

    Ref<Text> m_text;
    Ref<Object> m_placeholder;
    Ref<Object> m_caret;
    std::string m_value;
    std::string m_composition;
    int m_cursor = 0; ///< In characters.
    int m_limit = 0;
    float m_blinkTime = 0;
};

} // namespace posy

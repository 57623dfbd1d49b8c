/*
 * Keeps per-language entries read from the layout and applies those that match the language given.
 * Both lists look for their target on their own object and do nothing if it has no such component.
 */
#include "framework/ui/widgets/language_lists.h"

#include "runtime/render/image.h"
#include "runtime/render/text.h"

namespace posy {

void LanguageSpriteListHelp::Configure(const Fields& settings) {
    settings.Each("list", [this](const Fields& entry) {
        spriteList.emplace_back(entry.Need<UseLanguageTypes>("langType"), entry.Get<std::string>("sprImg"));
    });
}

void LanguageSpriteListHelp::ChangeLanguage(UseLanguageTypes langType) {
    auto* image = Obj().TryGet<Image>();
    if (!image)
        return;
    // Read once, before the loop: later entries are judged by the picture that was showing at the
    // start, not by one that an earlier entry has just set.
    const std::string shown = image->SpriteName();
    for (const auto& [language, sprite] : spriteList) {
        if (language == langType && ShouldReplace(shown, sprite))
            image->SetSprite(sprite);
    }
}

void LanguageTextListHelp::Configure(const Fields& settings) {
    settings.Each("list", [this](const Fields& entry) {
        LanguageTextData& data = TextList.emplace_back();
        entry("langType", data.langType)("text", data.text)("fontSize", data.fontSize)("offSetPos", data.offSetPos);
    });
}

void LanguageTextListHelp::ChangeLanguage(UseLanguageTypes langType) {
    auto* text = Obj().TryGet<Text>();
    for (const LanguageTextData& data : TextList) {
        if (!text || data.langType != langType)
            continue;
        text->Set(data.text);
        if (data.fontSize > 0)
            text->SetFontSize(data.fontSize);
        // The offset applied last comes off as the new one goes on, so repeated calls do not
        // drift: from (0, 5) to (0, 8) the object moves by 3.
        Obj().SetPosition(Obj().Position() + data.offSetPos - m_vOffset);
        m_vOffset = data.offSetPos;
    }
}

} // namespace posy

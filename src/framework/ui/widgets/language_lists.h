#pragma once

#include "framework/data/language.h"
#include "framework/ui/widget.h"

namespace posy {

/// Changes its object to suit the language, for what a layout's ["English", "Chinese"] pairs cannot do.
///
/// Layout: `{ "list": [ { "langType": 1 for English or 2 for Chinese, ... } ] }`. Entries apply in order.
class ILanguageMessageHandler : public Widget {
public:
    virtual void ChangeLanguage(UseLanguageTypes langType) = 0;

protected:
    void Bind() override { ChangeLanguage(LanguageMgr::Inst().CurLanguageType()); }
};

/// Sets the picture. An entry has "sprImg"; one without leaves the picture alone.
class LanguageSpriteListHelp : public ILanguageMessageHandler {
public:
    void Configure(const Fields& settings) override;
    void ChangeLanguage(UseLanguageTypes langType) override;

protected:
    virtual bool ShouldReplace(const std::string& /*shown*/, const std::string& next) const { return !next.empty(); }

private:
    std::vector<std::pair<UseLanguageTypes, std::string>> spriteList;
};

/// The same, but only in place of a picture that is showing; an entry without "sprImg" takes it away.
class LanguageAtlasListHelp : public LanguageSpriteListHelp {
    bool ShouldReplace(const std::string& shown, const std::string& /*next*/) const override { return !shown.empty(); }
};

/// Sets the text. An entry has "text", and may have "fontSize" and "offSetPos".
class LanguageTextListHelp : public ILanguageMessageHandler {
public:
    void Configure(const Fields& settings) override;
    void ChangeLanguage(UseLanguageTypes langType) override;

private:
    struct LanguageTextData {
        UseLanguageTypes langType = UseLanguageTypes::Non;
        std::string text;
        float fontSize = 0;
        Vec2 offSetPos{0};
    };

    std::vector<LanguageTextData> TextList;
    Vec2 m_vOffset{0};
};

} // namespace posy

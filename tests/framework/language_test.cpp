/*
 * Checks how the language is chosen at launch, from the saved number if there is one and otherwise
 * from the device's locale, and that a pick by the player outlasts a restart.
 */
#include "framework/data/language.h"
#include "support/rules_test.h"

namespace posy {
namespace {

using Language = RulesTest;
const std::string kKey = "DS_GameLanguageType";

// The saved numbers run the other way from the enumeration's, and players' saves hold them so.
TEST_F(Language, TheSavedChoiceWinsAndOtherwiseTheDeviceDecidesWithoutSaving) {
    struct Case {
        std::string locale;
        std::optional<int> saved;
        UseLanguageTypes expected;
    };
    // An unknown number such as 3 gives English even on a Chinese device, and stays saved as it
    // was. The loop itself never removes the entry, so the cases that expect none come first.
    const Case cases[] = {
        {"zh_TW", std::nullopt, UseLanguageTypes::Zh},
        {"fr", std::nullopt, UseLanguageTypes::En},
        {"en", 1, UseLanguageTypes::Zh},
        {"zh", 2, UseLanguageTypes::En},
        {"zh", 3, UseLanguageTypes::En},
    };
    for (const Case& test : cases) {
        device.locale = test.locale;
        if (test.saved)
            SetEntry(kKey, *test.saved);
        Launch();
        EXPECT_EQ(LanguageMgr::Inst().CurLanguageType(), test.expected) << test.locale;
        EXPECT_EQ(Entry(kKey), test.saved ? std::to_string(*test.saved) : "<none>") << test.locale;
        Quit();
    }
}

TEST_F(Language, APickIsSavedAtOnceAndReadBackNextTime) {
    for (const auto [language, saved] : {std::pair{UseLanguageTypes::En, "2"}, {UseLanguageTypes::Zh, "1"}}) {
        // The device speaks the other language, so only the saved pick can explain the result
        // after the restart.
        device.locale = language == UseLanguageTypes::En ? "zh" : "en";
        Launch();
        LanguageMgr::Inst().SetCurLanguageType(language);
        EXPECT_EQ(Entry(kKey), saved);
        Restart();
        EXPECT_EQ(LanguageMgr::Inst().CurLanguageType(), language);
        Quit();
    }
}

} // namespace
} // namespace posy

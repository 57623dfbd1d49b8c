#include "playtest/driver.h"
#include "runtime/render/text.h"
#include "runtime/scene/stage.h"
#include "support/project_folder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>

namespace posy {
namespace {

using Texts = std::map<std::string, std::string>;

/// Every text on the screen that has words, by the path of its object. Numbers and clocks read alike in both
/// languages, and the clocks move on while the scene reloads.
Texts ShownWords() {
    const auto isWord = [](unsigned char letter) { return std::isalpha(letter) || letter >= 0x80; };
    Texts texts;
    for (Object* object : Descendants(Stage::Inst().Root(), Among::Shown)) {
        const Text* text = object->TryGet<Text>();
        if (text && std::ranges::any_of(text->Get(), isWord))
            texts[object->Path()] = text->Get();
    }
    return texts;
}

/// A game with the HUD's task cards, the map's bubbles and the road's customers all showing.
class LanguageSwitch : public testing::Test {
protected:
    void SetUp() override {
        m_driver.RunScript(ProjectFolder() / "tests/saves/middle.inc");
        Play({"hold on", "start", "wait 3"});
    }

    void Play(std::initializer_list<std::string> commands) {
        for (const std::string& command : commands)
            m_driver.Execute(command);
    }

    /// Picks a language in the options, and waits for the land to come back in it.
    Texts SwitchTo(const char* row) {
        Play({"form GameLanguageSelForm", "wait 0.5", fmt::format("tap {}/BtnSel", row),
              "until shown GameLoadScene = true", "until shown ScrollBg = true", "wait 3"});
        return ShownWords();
    }

    /// What the land shows when the game starts in the language that is set.
    Texts AfterRestart() {
        Play({"quit", "start", "wait 3"});
        return ShownWords();
    }

    Driver m_driver;
};

// Pooled cards and bubbles outlive the scene, so they must take up the new language when they show again.
TEST_F(LanguageSwitch, EveryTextIsInTheLanguageJustPicked) {
    for (const char* row : {"ImgLanguSelBg1", "ImgLanguSelBg2"}) {
        SCOPED_TRACE(row);
        const Texts switched = SwitchTo(row);
        EXPECT_THAT(switched, testing::ContainerEq(AfterRestart()));
    }
}

} // namespace
} // namespace posy

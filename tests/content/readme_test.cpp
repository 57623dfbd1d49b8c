// What the README promises a player on the desktop.
#include "content/settled_game.h"
#include "framework/ui/standard_form.h"
#include "runtime/render/text.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace posy::content {
namespace {

/// Its words, whatever the line breaks.
std::string ReadmeWords() {
    std::ifstream file(ProjectFolder() / "README.md");
    std::stringstream words;
    // Reading by words turns each run of spaces and line breaks into one space, so a phrase that
    // wraps in the README is still found. A file that cannot be opened gives an empty text, and
    // the phrases are then reported as missing.
    for (std::string word; file >> word;)
        words << word << ' ';
    return words.str();
}

class Readme : public SettledGame {};

TEST_F(Readme, NamesTheWindowsThatEscapeLeavesOpenAndTheButtonsThatNeedThePhone) {
    // Pairs each window with the words that the README uses for it; the two shops share one
    // phrase.
    const std::map<std::string_view, std::string> kLeftOpen{
        {FormNames::FormName_TreviFountainForm, "wishing well"},
        {FormNames::FormName_TaskCenterForm, "task centre"},
        {FormNames::FormName_GoldShopForm, "gold and energy shops"},
        {FormNames::FormName_EnergyShopForm, "gold and energy shops"},
        {FormNames::FormName_SystemOpenAnimForm, "notice of a newly opened feature"},
        {FormNames::FormName_TestForm, ""}, // No button opens it.
    };
    const std::string readme = ReadmeWords();
    std::set<std::string_view> leftOpen, named;
    // Collects from the live forms those that do not take the back key. Only direct children of
    // CanvasUI are considered, and children that are no StandardForm are passed over.
    for (const Object* child : Locate("CanvasUI").Children()) {
        if (const auto* form = child->TryGet<StandardForm>(); form && !form->TakesBackKey())
            leftOpen.insert(form->GetFormName());
    }
    for (const auto& [form, words] : kLeftOpen)
        named.insert(form);
    // Equality works both ways: a form that newly ignores the key fails, and so does a listed one
    // that begins to take it, until the list is brought up to date.
    EXPECT_EQ(leftOpen, named) << "the README names every window that Escape leaves open";
    for (const auto& [form, words] : kLeftOpen)
        EXPECT_THAT(readme, ::testing::HasSubstr(words)) << form;
    // The expected words are the labels the buttons show in the running game, so renaming a button
    // also means changing the README. A label must have single spaces and no line break to be
    // found in the joined words.
    for (const char* button : {"BtnComment", "BtnTiaoKuan", "BtnYinSi"})
        EXPECT_THAT(readme, ::testing::HasSubstr(Locate(fmt::format("{}/Text", button)).Get<Text>().Get())) << button;
}

} // namespace
} // namespace posy::content

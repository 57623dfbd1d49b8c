#include "content/sources.h"
#include "content/tables.h"
#include "runtime/render/lettering/fonts.h"
#include "support/device_test.h"

namespace posy::content {
namespace {

using Texts = DeviceTest;

/// The English column that goes with a Chinese one, or "".
std::string EnglishTwin(const std::string& column) {
    if (column == "Chinese")
        return "English";
    for (const auto& [chinese, english] : {std::pair("Cn", "En"), std::pair("ZH", "EN"), std::pair("ch", "en")}) {
        if (column.ends_with(chinese))
            return column.substr(0, column.size() - 2) + english;
    }
    return "";
}

std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
        found.push_back(text.substr(open, text.find('}', open) - open));
    std::ranges::sort(found);
    return found;
}

TEST_F(Texts, EveryTextIsThereInBothLanguagesWithTheSamePlaceholders) {
    for (const std::string& table : TableNames()) {
        for (const Row& row : Table(table)) {
            for (const std::string& chinese : row.Columns()) {
                const std::string english = EnglishTwin(chinese);
                if (english.empty())
                    continue;
                row.Expect(row.Has(chinese) == row.Has(english), english, "one language is missing");
                row.Expect(row.Has(english) || table != "Language", english, "it is empty");
                row.Expect(Placeholders(row.Text(chinese)) == Placeholders(row.Text(english)), english,
                           "the placeholders differ");
            }
        }
    }
}

TEST_F(Texts, TheLanguageTableHoldsTheTextsThatAreUsedAndNoOthers) {
    NameMap<std::string> used = Search(FilesIn("src"), "20", R"(\b(20\d{5})\b)");
    for (const Row& customer : Table("NPCData")) {
        if (customer.Has("FlowerShopOrderDialog"))
            used.emplace(std::to_string(customer.Int("FlowerShopOrderDialog")), "NPCData");
    }
    for (const Row& text : Table("Language"))
        text.Expect(used.erase(std::to_string(text.Id())) == 1, "English", "nothing shows it");
    EXPECT_THAT(used, ::testing::IsEmpty()) << "These ids are not in Language";
}

TEST_F(Texts, TheFontsHaveEveryCharacter) {
    for (const char* folder : {"assets/Config", "assets/Scenes", "assets/Templates", "src"}) {
        for (const auto& [path, text] : FilesIn(folder)) {
            for (std::string_view rest = text; !rest.empty();) {
                const char32_t character = PopCharacter(rest);
                if (character > U'~' && !Fonts::Inst().Has(character))
                    ADD_FAILURE() << fmt::format("{}/{}: no font has U+{:04X}", folder, path,
                                                 static_cast<int>(character));
            }
        }
    }
}

} // namespace
} // namespace posy::content

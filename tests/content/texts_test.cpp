#include "content/sources.h"
#include "content/tables.h"
#include "runtime/render/lettering/fonts.h"
#include "support/device_test.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>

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

bool IsChinese(std::string_view text) {
    while (!text.empty()) {
        const char32_t character = PopCharacter(text);
        if (character >= U'\u4e00' && character <= U'\u9fff')
            return true;
    }
    return false;
}

bool EndsWithOneOf(std::string_view text, std::u32string_view marks) {
    char32_t last = 0;
    while (!text.empty())
        last = PopCharacter(text);
    return marks.find(last) != std::u32string_view::npos;
}

/// A text that the player reads in either language, and where it stands.
struct Translation {
    std::string place;
    std::string english;
    std::string chinese;
};

/// A layout gives a text as ["English", "中文"].
void AddLayoutTranslations(const nlohmann::json& node, const std::string& place, std::vector<Translation>& found) {
    if (node.is_array() && node.size() == 2 && node[0].is_string() && node[1].is_string()) {
        const std::string english = node[0];
        const std::string chinese = node[1];
        if (!IsChinese(english) && IsChinese(chinese))
            return found.push_back({place, english, chinese});
    }
    if (node.is_structured()) {
        for (const nlohmann::json& child : node)
            AddLayoutTranslations(child, place, found);
    }
}

std::vector<Translation> Translations() {
    std::vector<Translation> found;
    for (const std::string& table : TableNames()) {
        for (const Row& row : Table(table)) {
            for (const std::string& chinese : row.Columns()) {
                const std::string english = EnglishTwin(chinese);
                if (!english.empty() && row.IsText(chinese))
                    found.push_back({fmt::format("{}, row {}, {}", table, row.Id(), english), row.Text(english),
                                     row.Text(chinese)});
            }
        }
    }
    for (const char* folder : {"assets/Templates", "assets/Scenes"}) {
        for (const auto& [path, text] : FilesIn(folder))
            AddLayoutTranslations(nlohmann::json::parse(text), fmt::format("{}/{}", folder, path), found);
    }
    return found;
}

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        if (std::string_view(R"(\^$.|?*+()[]{})").find(character) != std::string_view::npos)
            escaped += '\\';
        escaped += character;
    }
    return escaped;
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

/// Two texts that give one name: case aside, and one or more of it.
bool IsSameName(std::string_view one, std::string_view other) {
    const auto stem = [](std::string_view name) {
        std::string lower(name.size(), ' ');
        std::ranges::transform(name, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower.ends_with('s'))
            lower.pop_back();
        return lower;
    };
    return stem(one) == stem(other);
}

/// Whether a Chinese sentence names the feature `chinese`. One favour is a 委托: the English word for one of them is
/// the feature's name, but the Chinese name, 邻里委托, is the neighbours' favours as a whole.
bool NamesIn(const std::string& text, const std::string& chinese) {
    const std::string one = chinese == "邻里委托" ? "委托" : chinese;
    return text.find(one) != std::string::npos;
}

/// A place where a feature's own screens name it: the title of its form or of its topic in the guide book, or the
/// label of its button or tab. The object is found by its name in the layout; "" is the layout itself.
struct NamedAt {
    int feature;
    std::string layout;
    std::string object;
};

const nlohmann::json* FindNamed(const nlohmann::json& node, const std::string& name) {
    if (!node.is_object())
        return nullptr;
    if (node.value("name", "") == name)
        return &node;
    const auto children = node.find("children");
    if (children == node.end())
        return nullptr;
    for (const nlohmann::json& child : *children) {
        if (const nlohmann::json* found = FindNamed(child, name))
            return found;
    }
    return nullptr;
}

/// The two texts that name the object: the title or the label it gives its template.
std::pair<std::string, std::string> NameAt(const NamedAt& place) {
    const nlohmann::json layout = nlohmann::json::parse(FilesIn("assets/Templates").at(place.layout + ".json"));
    const nlohmann::json* object = place.object.empty() ? &layout : FindNamed(layout, place.object);
    if (!object)
        return {"no object " + place.object, ""};
    const nlohmann::json with = object->value("with", nlohmann::json::object());
    const nlohmann::json name = with.contains("title") ? with["title"] : with.value("label", nlohmann::json::array());
    if (name.size() != 2)
        return {"no title or label", ""};
    return {name[0], name[1]};
}

TEST_F(Texts, AFeatureIsCalledByOneNameInEachLanguage) {
    const std::vector<Translation> translations = Translations();
    for (const Row& feature : Where("SystemOpen", "IsMain", 1)) {
        const std::string english = feature.Text("NameEn");
        const std::string chinese = feature.Text("NameCn");
        // A sentence may give the name in lower case, and one of it or more.
        const std::string one = english.ends_with('s') ? english.substr(0, english.size() - 1) : english;
        const std::regex named("\\b" + Escaped(one) + "s?\\b", std::regex::icase);
        for (const Translation& text : translations) {
            const bool isNamed = IsSameName(text.english, english);
            // Inside a sentence either language names the feature where the other does, or neither does.
            const bool same = isNamed ? text.chinese == chinese
                                      : std::regex_search(text.english, named) == NamesIn(text.chinese, chinese);
            if (!same)
                ADD_FAILURE() << fmt::format("{}: \"{}\" reads \"{}\", but the feature {} is {}", text.place,
                                             text.english, text.chinese, english, chinese);
            // A title or label that gives the Chinese name alone gives the English one alone.
            if (text.chinese == chinese && !isNamed)
                ADD_FAILURE() << fmt::format("{}: \"{}\" is \"{}\" in English, but the feature {} is {}", text.place,
                                             text.chinese, text.english, chinese, english);
        }
    }
    const std::vector<NamedAt> places = {{104, "Tasks/MenBtnBranchTask", ""},
                                         {105, "Forms/FlowerOrderForm", ""},
                                         {106, "Forms/MarketOrderForm", ""},
                                         {107, "Forms/GeneLabForm", ""},
                                         {107, "Forms/GameAllDescForm", "ImgInfo_6"},
                                         {108, "Forms/CultivateForm", ""},
                                         {108, "Forms/GameAllDescForm", "ImgInfo_2"},
                                         {112, "Forms/PetExploreForm", ""},
                                         {112, "Forms/GameAllDescForm", "ImgInfo_1"},
                                         {113, "Forms/CultivateManualForm", ""},
                                         {114, "Forms/GemsShopForm", ""},
                                         {115, "Forms/TheviFountainForm", ""},
                                         {117, "Forms/GoldShopForm", ""},
                                         {118, "Forms/EnergyShopForm", ""},
                                         {119, "Forms/TaskCenterForm", "BtnDailyTask"},
                                         {119, "Forms/TaskCenterForm", "ImgDailyTask"},
                                         {120, "Forms/TaskCenterForm", "BtnDevelopTask"},
                                         {120, "Forms/TaskCenterForm", "ImgDevelopTask"}};
    for (const NamedAt& place : places) {
        Rows feature = Where("SystemOpen", "SystemIntType", place.feature);
        std::erase_if(feature, [](const Row& row) { return row.Int("IsMain") != 1; });
        ASSERT_EQ(feature.size(), 1U) << place.feature;
        const std::pair<std::string, std::string> name{feature[0].Text("NameEn"), feature[0].Text("NameCn")};
        EXPECT_EQ(NameAt(place), name) << fmt::format("{} {} names the feature {} otherwise than its notice",
                                                      place.layout, place.object, place.feature);
    }
}

/// What stands between the parenthesis at `open` and the one that closes it.
std::string_view Enclosed(std::string_view code, std::size_t open) {
    int depth = 0;
    for (std::size_t at = open; at < code.size(); ++at) {
        depth += code[at] == '(' ? 1 : code[at] == ')' ? -1 : 0;
        if (depth == 0)
            return code.substr(open + 1, at - open - 1);
    }
    return code.substr(open + 1);
}

/// Adds the language ids that the names in `code` stand for: the ids of the constants they name, and of the locals
/// that choose between such constants.
void AddNamedTexts(std::string_view code, const std::string& path, const NameMap<std::string>& sources,
                   std::set<std::string>& seen, std::set<int>& ids) {
    const std::regex id(R"(\b(20\d{5})\b)");
    for (std::cregex_iterator match(code.begin(), code.end(), id), end; match != end; ++match)
        ids.insert(std::stoi((*match)[1]));
    const std::regex word(R"(\b[A-Za-z_]\w*\b)");
    for (std::cregex_iterator match(code.begin(), code.end(), word), end; match != end; ++match) {
        const std::string name = match->str();
        if (!seen.insert(name).second)
            continue;
        // Constants may come from a header; a local only from the file that toasts it.
        const bool constant = name.size() > 1 && name[0] == 'k' && std::isupper(name[1]);
        NameMap<std::string> files{{path, sources.at(path)}};
        if (constant)
            files = sources;
        const std::string definition = R"((?:const|constexpr|auto)[^;(){}]*\b)" + name + R"(\s*(?:=|\{)([^;]*);)";
        for (const auto& [expression, file] : Search(files, name, definition))
            AddNamedTexts(expression, file, sources, seen, ids);
    }
}

/// The language ids that the code toasts whole. A toast that it puts together from pieces ends as its format does.
std::set<int> ToastedTexts() {
    const NameMap<std::string> sources = FilesIn("src");
    std::set<int> ids;
    for (const auto& [path, code] : sources) {
        for (std::size_t call = code.find("ShowToast("); call != std::string::npos;
             call = code.find("ShowToast(", call + 1)) {
            std::set<std::string> seen;
            AddNamedTexts(Enclosed(code, code.find('(', call)), path, sources, seen, ids);
        }
    }
    return ids;
}

TEST_F(Texts, EveryToastEndsAsASentenceDoes) {
    const std::set<int> toasts = ToastedTexts();
    // The no-seedling toast is named by a constant, the locked-feature ones through a local that picks them.
    ASSERT_THAT(toasts, ::testing::IsSupersetOf({2018011, 2018046, 2018050}));
    for (const int id : toasts) {
        const Row text = RowOf("Language", id);
        text.Expect(EndsWithOneOf(text.Text("English"), U".!?"), "English", "a toast ends with a full stop, ! or ?");
        text.Expect(EndsWithOneOf(text.Text("Chinese"), U"。！？"), "Chinese", "a toast ends with 。, ！ or ？");
    }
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

#include "content/sources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace posy::content {
namespace {

/// Every string that a layout node and the templates it uses hold, its pictures among them.
void AddStrings(const nlohmann::json& node, const NameMap<std::string>& templates, std::set<std::string>& found) {
    if (node.is_string())
        found.insert(node.get<std::string>());
    if (node.is_object() && node.contains("use")) {
        const auto used = templates.find(node["use"].get<std::string>() + ".json");
        if (used != templates.end())
            AddStrings(nlohmann::json::parse(used->second), templates, found);
    }
    if (node.is_structured()) {
        for (const nlohmann::json& child : node)
            AddStrings(child, templates, found);
    }
}

/// How a button lets the player pay: by a video, by diamonds, or "" when it takes neither.
std::string WayOfPaying(const nlohmann::json& button, const NameMap<std::string>& templates) {
    std::set<std::string> strings;
    AddStrings(button, templates, strings);
    // A button with a video icon says so; the icon button shows a diamond unless told otherwise.
    if (strings.contains("icon_video"))
        return "a video";
    return strings.contains("icon_diamond") ? "diamonds" : "";
}

/// The texts ["English", "中文"] in a layout node that speak of finishing a wait.
void AddFinishLabels(const nlohmann::json& node, std::set<std::pair<std::string, std::string>>& found) {
    if (node.is_array() && node.size() == 2 && node[0].is_string() && node[1].is_string()) {
        const std::string english = node[0];
        const std::string chinese = node[1];
        if (english.starts_with("Finish") || chinese.find("完成") != std::string::npos)
            found.insert({english, chinese});
    }
    if (node.is_structured()) {
        for (const nlohmann::json& child : node)
            AddFinishLabels(child, found);
    }
}

using Labels = std::map<std::string, std::set<std::pair<std::string, std::string>>>;

/// Finish labels by the way of paying of the button that shows them, with the layouts that do.
void AddButtons(const nlohmann::json& node, const std::string& layout, const NameMap<std::string>& templates,
                Labels& labels, std::map<std::string, std::set<std::string>>& places) {
    if (!node.is_object())
        return;
    if (node.value("name", "").starts_with("Btn")) {
        const std::string way = WayOfPaying(node, templates);
        std::set<std::pair<std::string, std::string>> found;
        AddFinishLabels(node, found);
        if (!way.empty()) {
            for (const auto& label : found) {
                labels[way].insert(label);
                places[label.first + " / " + label.second].insert(layout);
            }
        }
    }
    if (node.contains("children")) {
        for (const nlohmann::json& child : node["children"])
            AddButtons(child, layout, templates, labels, places);
    }
}

TEST(PaymentLabels, EachWayOfPayingToFinishAWaitHasOneLabelInEachLanguage) {
    const NameMap<std::string> templates = FilesIn("assets/Templates");
    Labels labels;
    std::map<std::string, std::set<std::string>> places;
    for (const auto& [path, text] : templates)
        AddButtons(nlohmann::json::parse(text), path, templates, labels, places);
    ASSERT_EQ(labels.size(), 2U) << "the greenhouse finishes a tray both by diamonds and by a video";
    std::map<std::string, std::string> wayOfText;
    for (const auto& [way, found] : labels) {
        std::string list;
        for (const auto& [english, chinese] : found)
            list += fmt::format(" \"{} / {}\" in {};", english, chinese,
                                fmt::join(places[english + " / " + chinese], ", "));
        EXPECT_EQ(found.size(), 1U) << "finishing by " << way << " is labelled" << list;
        for (const auto& [english, chinese] : found) {
            for (const std::string& text : {english, chinese}) {
                const auto [other, isNew] = wayOfText.emplace(text, way);
                EXPECT_TRUE(isNew || other->second == way)
                    << "\"" << text << "\" labels both " << way << " and " << other->second;
            }
        }
    }
}

} // namespace
} // namespace posy::content

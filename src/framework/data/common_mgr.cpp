/*
 * Supplies starting item counts, parses the lists and positions written in table cells, and
 * matches typed search text against names. The number and position readers both build on
 * GetStrArrBySplitStr and throw AssetError on bad text. A search first cuts the input into terms,
 * then tests names against them.
 */
#include "framework/data/common_mgr.h"

#include "runtime/core/fields.h"
#include "runtime/core/strings.h"

#include <algorithm>
#include <limits>

namespace posy::CommonMgr {
namespace {

std::string LowerCase(std::string text) {
    // Changes ASCII letters only, so the bytes of multi-byte characters pass through intact.
    std::ranges::transform(text, text.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

void AppendRuns(std::string_view text, char32_t first, char32_t last, std::vector<std::string>& runs) {
    for (bool inRun = false; !text.empty();) {
        const std::string_view before = text;
        const char32_t character = PopCharacter(text);
        const bool belongs = character >= first && character <= last;
        if (belongs && !inRun)
            runs.emplace_back();
        // PopCharacter has shortened the text, so the difference in length is the character's size
        // in bytes and it is copied whole.
        if (belongs)
            runs.back() += before.substr(0, before.size() - text.size());
        inRun = belongs;
    }
}

} // namespace

int GetItemDefalutCount(int itemId) {
    switch (itemId) {
    case GoldItemId: return DefalutGoldCount;
    case DiamondItemId: return DefalutDiamondCount;
    case EnergyItemId: return DefaultEnergyCount;
    case HeartItemId: return DefaultHeartCount;
    default: return 0;
    }
}

std::vector<int> GetIntArrBySplitStr(std::string text, char separator) {
    // Spaces go first, so " null " is still recognised as empty and "[1, 2]" splits into bare
    // numbers.
    std::erase(text, ' ');
    std::vector<int> numbers;
    for (const std::string& piece : GetStrArrBySplitStr(text, separator)) {
        const auto number = ParseInt(piece);
        if (!number)
            throw AssetError(fmt::format("\"{}\" is not a list of numbers", text));
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<std::string> GetStrArrBySplitStr(std::string text, char separator) {
    if (text.empty() || text == "null")
        return {};
    std::erase_if(text, [](char c) { return c == '[' || c == ']'; });
    const auto pieces = Split(text, separator);
    return {pieces.begin(), pieces.end()};
}

Vec2 GetPosByStr(const std::string& text, char separator) {
    const auto pieces = GetStrArrBySplitStr(text, separator);
    // Pieces after the second are ignored: "3,4,5" gives 3 and 4.
    const auto x = pieces.size() < 2 ? std::nullopt : ParseNumber(pieces[0]);
    const auto y = pieces.size() < 2 ? std::nullopt : ParseNumber(pieces[1]);
    if (!x || !y)
        throw AssetError(fmt::format("\"{}\" is not a position", text));
    return {*x, *y};
}

std::vector<std::string> GetStringChangeToAccourdStrArr(std::string_view typed) {
    std::vector<std::string> terms;
    AppendRuns(typed, 0x4e00, 0x9fa5, terms);
    // Typing "Rose玫瑰ab" gives "玫瑰", "rose" and "ab". Digits, spaces and other signs end a run and
    // are dropped.
    AppendRuns(LowerCase(std::string(typed)), 'a', 'z', terms);
    return terms;
}

bool IsNameAccordString(std::string_view nameCn, std::string nameEn, const std::vector<std::string>& terms) {
    std::erase(nameEn, ' ');
    nameEn = LowerCase(nameEn);
    // One matching term is enough, and an empty list matches nothing. "Red Rose" is searched as
    // "redrose", so the term "redrose" finds it.
    return std::ranges::any_of(terms, [&](const std::string& term) {
        return nameCn.find(term) != std::string_view::npos || nameEn.find(LowerCase(term)) != std::string::npos;
    });
}

int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    // Clamping comes before the cast, while the value still fits: 3000000000 becomes 2147483647
    // instead of wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

} // namespace posy::CommonMgr

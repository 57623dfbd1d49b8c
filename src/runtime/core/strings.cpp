/*
 * Parses and formats short texts without exceptions for bad input: a failed parse gives an empty
 * optional, broken UTF-8 a replacement character, and an unknown placeholder stays as written. The
 * number and colour parsers, and the placeholders of FormatTexts, share one strict helper that
 * refuses leftovers.
 */
#include "runtime/core/strings.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace posy {
namespace {

// An empty text, a leading space or plus sign, a value out of range and trailing characters as in
// "12a" all give nullopt. An unsigned T refuses a minus sign too.
template <class T, class... Base> std::optional<T> ParseWhole(std::string_view text, Base... base) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

/// The text for what stands between a pair of braces, if that is a placeholder.
std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<std::string> values) {
    const std::size_t colon = placeholder.find(":D");
    const auto index = ParseWhole<std::size_t>(placeholder.substr(0, colon));
    const auto digits = colon == std::string_view::npos ? 0 : ParseWhole<std::size_t>(placeholder.substr(colon + 2));
    if (!index || !digits || *index >= values.size())
        return std::nullopt;
    std::string value = values.begin()[*index];
    // Zeros go after the minus sign, which does not count as a digit: with D2, "5" becomes "05"
    // and "-5" becomes "-05".
    const std::size_t sign = value.starts_with('-') ? 1 : 0;
    if (value.size() - sign < *digits)
        value.insert(sign, *digits - (value.size() - sign), '0');
    return value;
}

} // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto number = ParseWhole<double>(text);
    // from_chars also accepts "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    const auto hex = ParseWhole<std::uint32_t>(text.substr(1), 16);
    if (!hex)
        return std::nullopt;
    // "#ff000080" splits into the colour 0xff0000 and an alpha of 128/255.
    return text.size() == 7 ? Color::Rgb(*hex) : Color::Rgb(*hex >> 8, static_cast<float>(*hex & 0xff) / 255);
}

// The text must not be empty, as its first byte is read unchecked.
char32_t PopCharacter(std::string_view& text) {
    constexpr char32_t kReplacement = 0xfffd;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: 0xC3 0xA9 has two, keeps the low bits
    // 3 of its lead, and yields 3 << 6 | 0x29 = 0xE9.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;
    char32_t character = lead & (0x7fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in the text, so the next call starts with it and no valid
        // character after a cut sequence is lost.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return kReplacement;
        character = character << 6 | static_cast<char32_t>(text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string result;
    while (!pattern.empty()) {
        const std::size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
        const auto filled = close == std::string_view::npos ? std::nullopt : Fill(pattern.substr(1, close - 1), values);
        result += filled ? std::string_view(*filled) : pattern.substr(0, 1);
        // Without a match only one character is passed over, so "{{0}" still fills its inner
        // placeholder.
        pattern.remove_prefix(filled ? close + 1 : 1);
    }
    return result;
}

} // namespace posy

#pragma once

#include "runtime/core/geometry.h"

#include <fmt/core.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace posy {

/// A map that can be searched with a `std::string_view`.
template <class T> using NameMap = std::map<std::string, T, std::less<>>;

/// Every piece, empty ones included. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Each of these takes the whole text or nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);
/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

/// Removes the first character of UTF-8 `text` and returns it. A broken sequence reads as U+FFFD.
char32_t PopCharacter(std::string_view& text);

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> values);

/// Fills "{0}" and "{0:D2}" in a text from a table. Anything else in braces is left as it stands.
template <class... Args> std::string Format(std::string_view pattern, const Args&... args) {
    return FormatTexts(pattern, {fmt::format("{}", args)...});
}

} // namespace posy

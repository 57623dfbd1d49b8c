#include "framework/data/saved_string.h"

#include "runtime/core/strings.h"

namespace posy {

SavedString::SavedString(std::string_view text, char separator) : m_whole(text), m_fields(Split(text, separator)) {}

void SavedString::Require(bool condition, std::string_view otherwise) {
    if (!condition)
        throw BadSavedEntry(std::string(otherwise));
}

std::string_view SavedString::Text() {
    Require(!AtEnd(), "it has too few fields");
    return m_fields[m_next++];
}

int SavedString::Int(int min, int max) {
    const std::string_view field = Text();
    const auto number = ParseInt(field);
    if (!number || *number < min || *number > max)
        throw BadSavedEntry(fmt::format("\"{}\" is not a number from {} to {}", field, min, max));
    return *number;
}

std::optional<DateTime> SavedString::Date(std::optional<DateTime> (*parse)(std::string_view)) {
    const std::string_view field = Text();
    const auto date = parse(field);
    Require(date || field == "0", "it has a date that does not exist");
    return date;
}

std::optional<DateTime> SavedString::Day() {
    return Date(&DateTime::ParseDay);
}

std::optional<DateTime> SavedString::Moment() {
    return Date(&DateTime::ParseMoment);
}

std::vector<int> SavedString::Ints(int min, int max) {
    std::vector<int> numbers;
    while (!AtEnd())
        numbers.push_back(Int(min, max));
    return numbers;
}

} // namespace posy

/*
 * Splits a text once, at construction, and hands out its fields through a single cursor, `m_next`.
 * The typed readers take their field from `Text`, so calls must follow the order in which the
 * fields were written. `m_whole` is a view, so the text must outlive the reader.
 */
#include "framework/data/saved_string.h"

#include "framework/data/entry_from_elsewhere.h"
#include "runtime/core/strings.h"

namespace posy {

SavedString::SavedString(std::string_view text, char separator, EntryFromElsewhere* elsewhere)
    : m_whole(text), m_fields(Split(text, separator)), m_elsewhere(elsewhere) {}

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
    // The missing number is tested first, since the comparisons dereference it.
    if (!number || *number < min || *number > max)
        throw BadSavedEntry(fmt::format("\"{}\" is not a number from {} to {}", field, min, max));
    return *number;
}

std::optional<DateTime> SavedString::Date(std::string_view field, std::optional<DateTime> date) {
    // A missing date passes only for the field "0"; for other fields it rejects the entry.
    Require(date || field == "0", "it has a date that does not exist");
    return date;
}

std::optional<DateTime> SavedString::Day() {
    const std::string_view field = Text();
    return Date(field, m_elsewhere ? m_elsewhere->Day(field) : DateTime::ParseDay(field));
}

std::optional<DateTime> SavedString::Moment() {
    const std::string_view field = Text();
    return Date(field, m_elsewhere ? m_elsewhere->Moment(field) : DateTime::ParseMoment(field));
}

std::vector<int> SavedString::Ints(int min, int max) {
    std::vector<int> numbers;
    // With no fields left this gives an empty list, where `Int` would throw.
    while (!AtEnd())
        numbers.push_back(Int(min, max));
    return numbers;
}

} // namespace posy

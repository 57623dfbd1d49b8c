#pragma once

#include "runtime/core/date_time.h"

#include <fmt/format.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace posy {

inline constexpr int kMaxCount = std::numeric_limits<int>::max();

/// Thrown by `SavedString`; `SaveDataMgr::Read` catches it and rejects the entry.
class BadSavedEntry : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EntryFromElsewhere;

/// Reads the fields of a saved string from left to right. Whatever does not fit throws `BadSavedEntry`.
class SavedString {
public:
    /// `elsewhere`, if given, reads the dates of an entry that was written in another time zone.
    explicit SavedString(std::string_view text, char separator = '_', EntryFromElsewhere* elsewhere = nullptr);

    std::string_view Whole() const { return m_whole; }
    bool AtEnd() const { return m_next == m_fields.size(); }
    std::size_t FieldCount() const { return m_fields.size(); }

    std::string_view Text();
    /// Both ends are included.
    int Int(int min = 0, int max = kMaxCount);
    /// An enumeration whose values run from 0 to `last`.
    template <class E> E Enum(E last) { return static_cast<E>(Int(0, static_cast<int>(last))); }
    /// "yyyy-MM-dd", or "0" for none.
    std::optional<DateTime> Day();
    /// "yyyy-MM-dd-HH-mm-ss", or "0" for none.
    std::optional<DateTime> Moment();
    /// The next field, which is a list of its own.
    SavedString Fields(char separator) { return SavedString(Text(), separator, m_elsewhere); }
    /// All the remaining fields.
    std::vector<int> Ints(int min = 0, int max = kMaxCount);

    static void Require(bool condition, std::string_view otherwise);

private:
    static std::optional<DateTime> Date(std::string_view field, std::optional<DateTime> date);

    std::string_view m_whole;
    std::vector<std::string_view> m_fields;
    std::size_t m_next = 0;
    EntryFromElsewhere* m_elsewhere;
};

/// Joins values with "_", as saved strings and form parameters do.
template <class First, class... Rest> std::string JoinFields(const First& first, const Rest&... rest) {
    return (fmt::format("{}", first) + ... + fmt::format("_{}", rest));
}

} // namespace posy

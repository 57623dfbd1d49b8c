#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace posy {

inline constexpr int kSecondsPerDay = 86400;

/// A reading of the local wall clock. It knows no time zone: two of them are subtracted as they stand.
class DateTime {
public:
    static DateTime Now();
    /// Empty unless the numbers name a real Gregorian moment.
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    static std::optional<DateTime> ParseDay(std::string_view text);
    static std::optional<DateTime> ParseMoment(std::string_view text);

    /// "yyyy-MM-dd"
    std::string DayText() const;
    /// "yyyy-MM-dd-HH-mm-ss"
    std::string MomentText() const;

    DateTime AddSeconds(double seconds) const;
    /// The midnight at which this day began.
    DateTime Date() const;
    DateTime NextMidnight() const { return Date().AddSeconds(kSecondsPerDay); }

    double SecondsSince(DateTime earlier) const { return static_cast<double>(m_micros - earlier.m_micros) / 1e6; }
    /// Truncated towards zero.
    int WholeDaysSince(DateTime earlier) const { return static_cast<int>(SecondsSince(earlier) / kSecondsPerDay); }

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_micros = 0; ///< Since 1970-01-01 00:00:00.
};

} // namespace posy

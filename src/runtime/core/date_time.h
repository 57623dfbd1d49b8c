#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace posy {

inline constexpr int kSecondsPerDay = 86400;

/// A moment, read and written as the wall clock of the device's time zone shows it. Two moments are apart by the
/// time that really passed, also across a change to or from summer time.
class DateTime {
public:
    static DateTime Now();
    /// The moment a system clock gives as microseconds since 1970-01-01 00:00:00 UTC.
    static DateTime FromUnixMicros(std::int64_t micros);
    /// What the wall clock reads. Empty unless the numbers name a real Gregorian moment. In the hour that is shown
    /// twice when summer time ends this is the first time round; a time that the clock skips when summer time begins
    /// is read as though the clock had not yet moved on.
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    static std::optional<DateTime> ParseDay(std::string_view text);
    static std::optional<DateTime> ParseMoment(std::string_view text);
    /// The same, as read from a clock that is `utcOffset` seconds ahead of UTC, not from the device's.
    static std::optional<DateTime> ParseDay(std::string_view text, int utcOffset);
    static std::optional<DateTime> ParseMoment(std::string_view text, int utcOffset);

    /// "yyyy-MM-dd"
    std::string DayText() const;
    /// "yyyy-MM-dd-HH-mm-ss"
    std::string MomentText() const;

    DateTime AddSeconds(double seconds) const;
    /// The midnight at which this day began.
    DateTime Date() const;
    /// The midnight at which this day ends, which on the days that the clock changes is not 24 hours on.
    DateTime NextMidnight() const;
    /// Seconds that the device's wall clock is ahead of UTC at this moment.
    int UtcOffset() const;
    /// Seconds on the wall clock since this day's midnight.
    int SecondOfDay() const;
    /// When the wall clock of this day reads `second` seconds after midnight.
    DateTime AtSecondOfDay(int second) const;

    /// The time that really passed between the two.
    double SecondsSince(DateTime earlier) const { return static_cast<double>(m_micros - earlier.m_micros) / 1e6; }
    /// Days on the wall clock, truncated towards zero: from a midnight, the calendar days since it.
    int WholeDaysSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    /// The same moment as the wall clock reads it, counted as though that reading were UTC.
    std::int64_t WallMicros() const;
    static DateTime FromWallMicros(std::int64_t wall);
    static std::optional<DateTime> FromWallReading(std::optional<std::int64_t> wall);

    std::int64_t m_micros = 0; ///< Since 1970-01-01 00:00:00 UTC.
};

} // namespace posy

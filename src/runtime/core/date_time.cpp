#include "runtime/core/date_time.h"

#include "runtime/core/clock.h"
#include "runtime/core/context.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

namespace posy {
namespace {

namespace chrono = std::chrono;
using Micros = chrono::sys_time<chrono::microseconds>;
constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kMicrosPerDay = std::int64_t{kSecondsPerDay} * kMicrosPerSecond;

/// A reading of a wall clock, counted as though it were UTC. Empty unless the numbers name a real Gregorian moment.
std::optional<std::int64_t> CivilWall(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const chrono::year_month_day date = chrono::year{year} / month / day;
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const std::int64_t midnight = Micros{chrono::sys_days{date}}.time_since_epoch().count();
    return midnight + std::int64_t{hour * 3600 + minute * 60 + second} * kMicrosPerSecond;
}

/// Reads text laid out exactly like `pattern`, in which "9" is a digit and "-" starts the next number, as a
/// wall-clock reading counted as though it were UTC.
std::optional<std::int64_t> ParseWall(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size())
        return std::nullopt;
    std::array<int, 6> numbers{};
    std::size_t current = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (pattern[i] == '-' && text[i] == '-')
            ++current;
        else if (pattern[i] == '9' && text[i] >= '0' && text[i] <= '9')
            numbers[current] = numbers[current] * 10 + (text[i] - '0');
        else
            return std::nullopt;
    }
    return CivilWall(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
}

std::optional<DateTime> AtOffset(std::optional<std::int64_t> wall, int utcOffset) {
    if (!wall)
        return std::nullopt;
    return DateTime::FromUnixMicros(*wall - std::int64_t{utcOffset} * kMicrosPerSecond);
}

constexpr std::string_view kDayPattern = "9999-99-99";
constexpr std::string_view kMomentPattern = "9999-99-99-99-99-99";

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

/// Seconds that the device's wall clock is ahead of UTC at that moment.
std::int64_t ZoneOffsetAt(std::int64_t unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    return localtime_r(&time, &local) ? local.tm_gmtoff : 0;
}

/// The midnight that begins the day of a wall-clock reading, on the same scale.
std::int64_t WallDayStart(std::int64_t wall) {
    return FloorDiv(wall, kMicrosPerDay) * kMicrosPerDay;
}

chrono::year_month_day WallDate(std::int64_t wall) {
    return chrono::year_month_day{chrono::floor<chrono::days>(Micros{chrono::microseconds{wall}})};
}

} // namespace

DateTime DateTime::Now() {
    return Context::Env().clock.Now();
}

DateTime DateTime::FromUnixMicros(std::int64_t micros) {
    DateTime moment;
    moment.m_micros = micros;
    return moment;
}

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    return FromWallReading(CivilWall(year, month, day, hour, minute, second));
}

std::optional<DateTime> DateTime::ParseDay(std::string_view text) {
    return FromWallReading(ParseWall(text, kDayPattern));
}

std::optional<DateTime> DateTime::ParseMoment(std::string_view text) {
    return FromWallReading(ParseWall(text, kMomentPattern));
}

std::optional<DateTime> DateTime::ParseDay(std::string_view text, int utcOffset) {
    return AtOffset(ParseWall(text, kDayPattern), utcOffset);
}

std::optional<DateTime> DateTime::ParseMoment(std::string_view text, int utcOffset) {
    return AtOffset(ParseWall(text, kMomentPattern), utcOffset);
}

std::string DateTime::DayText() const {
    const chrono::year_month_day date = WallDate(WallMicros());
    return fmt::format("{:04}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

std::string DateTime::MomentText() const {
    const int seconds = SecondOfDay();
    return fmt::format("{}-{:02}-{:02}-{:02}", DayText(), seconds / 3600, seconds / 60 % 60, seconds % 60);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return FromUnixMicros(m_micros + std::llround(seconds * 1e6));
}

DateTime DateTime::Date() const {
    return FromWallMicros(WallDayStart(WallMicros()));
}

DateTime DateTime::NextMidnight() const {
    return FromWallMicros(WallDayStart(WallMicros()) + kMicrosPerDay);
}

int DateTime::UtcOffset() const {
    return static_cast<int>(ZoneOffsetAt(FloorDiv(m_micros, kMicrosPerSecond)));
}

int DateTime::SecondOfDay() const {
    const std::int64_t wall = WallMicros();
    return static_cast<int>((wall - WallDayStart(wall)) / kMicrosPerSecond);
}

DateTime DateTime::AtSecondOfDay(int second) const {
    return FromWallMicros(WallDayStart(WallMicros()) + std::int64_t{second} * kMicrosPerSecond);
}

int DateTime::WholeDaysSince(DateTime earlier) const {
    return static_cast<int>((WallMicros() - earlier.WallMicros()) / kMicrosPerDay);
}

std::int64_t DateTime::WallMicros() const {
    return m_micros + std::int64_t{UtcOffset()} * kMicrosPerSecond;
}

std::optional<DateTime> DateTime::FromWallReading(std::optional<std::int64_t> wall) {
    return wall ? std::optional(FromWallMicros(*wall)) : std::nullopt;
}

DateTime DateTime::FromWallMicros(std::int64_t wall) {
    // A reading lies within a day of the moment it names, and the offsets a day either side are the only ones in
    // force near it. An offset fits if the moment it gives has that offset itself; where both fit, the clock was
    // set back and shows the hour twice, and the first time round is taken. Where neither fits, the clock skipped
    // this reading, which is read with the offset from before the skip.
    const std::int64_t second = FloorDiv(wall, kMicrosPerSecond);
    const std::int64_t before = ZoneOffsetAt(second - kSecondsPerDay);
    const std::int64_t after = ZoneOffsetAt(second + kSecondsPerDay);
    std::optional<std::int64_t> unix;
    for (const std::int64_t offset : {before, after}) {
        if (ZoneOffsetAt(second - offset) == offset)
            unix = std::min(unix.value_or(second - offset), second - offset);
    }
    return FromUnixMicros((unix.value_or(second - before) - second) * kMicrosPerSecond + wall);
}

} // namespace posy

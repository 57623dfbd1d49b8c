#include "runtime/core/date_time.h"

#include "runtime/core/clock.h"
#include "runtime/core/context.h"

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <cmath>

namespace posy {
namespace {

namespace chrono = std::chrono;
using Moment = chrono::sys_time<chrono::microseconds>;

/// Reads text laid out exactly like `pattern`, in which "9" is a digit and "-" starts the next number.
std::optional<DateTime> Parse(std::string_view text, std::string_view pattern) {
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
    return DateTime::FromCivil(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
}

chrono::sys_days DayOf(std::int64_t micros) {
    return chrono::floor<chrono::days>(Moment{chrono::microseconds{micros}});
}

} // namespace

DateTime DateTime::Now() {
    return Context::Env().clock.Now();
}

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const chrono::year_month_day date = chrono::year{year} / month / day;
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    DateTime midnight;
    midnight.m_micros = Moment{chrono::sys_days{date}}.time_since_epoch().count();
    return midnight.AddSeconds(hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::ParseDay(std::string_view text) {
    return Parse(text, "9999-99-99");
}

std::optional<DateTime> DateTime::ParseMoment(std::string_view text) {
    return Parse(text, "9999-99-99-99-99-99");
}

std::string DateTime::DayText() const {
    const chrono::year_month_day date{DayOf(m_micros)};
    return fmt::format("{:04}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

std::string DateTime::MomentText() const {
    const auto seconds = static_cast<int>(SecondsSince(Date()));
    return fmt::format("{}-{:02}-{:02}-{:02}", DayText(), seconds / 3600, seconds / 60 % 60, seconds % 60);
}

DateTime DateTime::AddSeconds(double seconds) const {
    DateTime later;
    later.m_micros = m_micros + std::llround(seconds * 1e6);
    return later;
}

DateTime DateTime::Date() const {
    DateTime midnight;
    midnight.m_micros = Moment{DayOf(m_micros)}.time_since_epoch().count();
    return midnight;
}

} // namespace posy

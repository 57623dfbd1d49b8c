#include "framework/data/entry_from_elsewhere.h"

#include <algorithm>

namespace posy {

std::optional<DateTime> EntryFromElsewhere::Moment(std::string_view field) {
    const std::optional<DateTime> moment = DateTime::ParseMoment(field, m_utcOffset);
    if (moment)
        Note(field, moment->MomentText());
    return moment;
}

std::optional<DateTime> EntryFromElsewhere::Day(std::string_view field) {
    const std::optional<DateTime> start = DateTime::ParseDay(field, m_utcOffset);
    if (!start)
        return std::nullopt;
    // A day of a clock that keeps one offset lasts exactly a day.
    const DateTime day = std::clamp(DateTime::Now(), *start, start->AddSeconds(kSecondsPerDay - 1)).Date();
    Note(field, day.DayText());
    return day;
}

std::string EntryFromElsewhere::TextHere() const {
    std::string text(m_entry);
    // From the back, so that a date whose text grows leaves the places of those before it alone.
    for (auto each = m_rewrites.rbegin(); each != m_rewrites.rend(); ++each)
        text.replace(each->at, each->size, each->text);
    return text;
}

void EntryFromElsewhere::Note(std::string_view field, std::string text) {
    m_rewrites.push_back({static_cast<std::size_t>(field.data() - m_entry.data()), field.size(), std::move(text)});
}

} // namespace posy

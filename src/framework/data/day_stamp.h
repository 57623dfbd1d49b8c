#pragma once

#include "framework/data/saved_string.h"

namespace posy {

/// The day to which some daily counters belong; it is saved as one field beside them.
class DayStamp {
public:
    enum class Age {
        Unset,  ///< Never stamped.
        Future, ///< The clock was set back. What that means is each owner's own rule.
        Today,
        Past,
    };

    void Read(SavedString& saved) { m_day = saved.Day(); }
    /// "yyyy-MM-dd", or "0".
    std::string Text() const { return m_day ? m_day->DayText() : "0"; }

    Age GetAge() const;
    /// Whole days from the stamped day to now; 0 when unset.
    int DaysElapsed() const { return m_day ? DateTime::Now().WholeDaysSince(*m_day) : 0; }

    void StampToday() { m_day = DateTime::Now().Date(); }
    /// For the new-day event, which may come a moment before midnight: stamps the day of 30 seconds from now.
    void StampNewDay() { m_day = DateTime::Now().AddSeconds(kNewDayLeadSeconds).Date(); }

    static constexpr int kNewDayLeadSeconds = 30;

private:
    std::optional<DateTime> m_day;
};

} // namespace posy

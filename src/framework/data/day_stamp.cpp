/*
 * Tests for a future day before counting days, since a count above zero alone would pass it off as
 * today.
 */
#include "framework/data/day_stamp.h"

namespace posy {

DayStamp::Age DayStamp::GetAge() const {
    if (!m_day)
        return Age::Unset;
    if (DateTime::Now() < *m_day)
        return Age::Future;
    return DaysElapsed() > 0 ? Age::Past : Age::Today;
}

} // namespace posy

#include "runtime/core/clock.h"

#include <algorithm>
#include <ctime>

namespace posy {

DateTime SystemClock::Now() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    const auto civil = DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                           local.tm_min, std::min(local.tm_sec, 59));
    return civil.value_or(DateTime{}).AddSeconds(static_cast<double>(now.tv_nsec) / 1e9);
}

double SystemClock::RealSeconds() const {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now); // The monotonic clock stops during a suspend; this one does not.
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void ManualClock::Set(DateTime now) {
    m_setTo = now;
    m_sinceSet = 0;
}

void ManualClock::Advance(double seconds, bool moveWallClock) {
    m_real += seconds;
    if (moveWallClock)
        m_sinceSet += seconds;
}

} // namespace posy

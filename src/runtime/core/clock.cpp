/*
 * Tells the wall time and a steady count of seconds, from the system or from a clock moved by
 * hand.
 */
#include "runtime/core/clock.h"

#include <cstdint>
#include <ctime>

namespace posy {

DateTime SystemClock::Now() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return DateTime::FromUnixMicros(std::int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1000);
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

// After Advance(5, true) and Advance(3, false), real time has gained 8 seconds and the wall clock
// 5.
void ManualClock::Advance(double seconds, bool moveWallClock) {
    m_real += seconds;
    if (moveWallClock)
        m_sinceSet += seconds;
}

} // namespace posy

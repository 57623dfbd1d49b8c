/*
 * Generates repeatable numbers by stepping a 64-bit state and scrambling it, and offers draws from
 * the context's generator.
 */
#include "runtime/core/random.h"

#include "runtime/core/context.h"

namespace posy {

std::uint64_t Random::Next() {
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int Random::Int(int low, int high) {
    if (high <= low)
        return low;
    // Widened first, as `high - low` can overflow an int. For 2 and 5 the span is 3, giving 2, 3
    // or 4.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float low, float high) {
    // The top 24 bits fit a float exactly, so the fraction stays below 1.
    return low + (high - low) * (static_cast<float>(Next() >> 40) / (1 << 24));
}

int RandomRange(int low, int high) {
    return Context::Env().random.Int(low, high);
}

float RandomRange(float low, float high) {
    return Context::Env().random.Float(low, high);
}

} // namespace posy

#pragma once

#include <cstdint>
#include <vector>

namespace posy {

/// A small generator whose numbers depend on the seed alone, on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : m_state(seed) {}
    virtual ~Random() = default;

    void Seed(std::uint64_t seed) { m_state = seed; }
    /// From `low` up to but not including `high`; `low` when the range is empty.
    virtual int Int(int low, int high);
    float Float(float low, float high);

private:
    std::uint64_t Next();

    std::uint64_t m_state;
};

/// Draws from the context's generator. The top is excluded.
int RandomRange(int low, int high);
float RandomRange(float low, float high);

/// One entry of a list that is not empty.
template <class T> T RandomPick(const std::vector<T>& list) {
    return list[RandomRange(0, static_cast<int>(list.size()))];
}

} // namespace posy

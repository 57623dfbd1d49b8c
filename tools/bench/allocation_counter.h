#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace posy {

/// Counts this thread's calls of `operator new`, frame by frame. It reports those of the median frame as "allocations",
/// and the share of frames that have any as "allocatingFrames". Make one just before a benchmark's loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

    void EndFrame();

private:
    benchmark::State& m_state;
    std::vector<std::int64_t> m_frames;
};

} // namespace posy

#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace posy {

/// Counts this thread's calls of `operator new`, and reports them per iteration as "allocations".
/// Make one just before a benchmark's loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& m_state;
    std::int64_t m_before;
};

} // namespace posy

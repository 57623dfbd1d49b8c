/*
 * Replaces the global `operator new` with one that counts calls in a thread-local variable.
 * `EndFrame` moves the count into a list and starts again from zero, and the destructor turns the
 * list into the benchmark's counters.
 */
#include "bench/allocation_counter.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace {

thread_local std::int64_t t_allocations = 0;

} // namespace

void* operator new(std::size_t size) {
    ++t_allocations;
    // `malloc(0)` may return null, which would look like a failure here.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace posy {

AllocationCounter::AllocationCounter(benchmark::State& state) : m_state(state) {
    // Reserved up front, so that the counter's own list does not allocate during the measured
    // frames.
    m_frames.reserve(static_cast<std::size_t>(state.max_iterations));
    t_allocations = 0;
}

void AllocationCounter::EndFrame() {
    m_frames.push_back(std::exchange(t_allocations, 0));
}

AllocationCounter::~AllocationCounter() {
    if (m_frames.empty())
        return;
    std::ranges::sort(m_frames);
    // Sorted counts of 0, 0, 3 and 5 give two allocating frames, a median of 3 and, over four
    // iterations, a share of 0.5.
    const auto allocating = m_frames.end() - std::ranges::upper_bound(m_frames, 0);
    m_state.counters["allocations"] = static_cast<double>(m_frames[m_frames.size() / 2]);
    m_state.counters["allocatingFrames"] = {static_cast<double>(allocating), benchmark::Counter::kAvgIterations};
}

} // namespace posy

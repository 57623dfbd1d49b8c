#include "bench/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t t_allocations = 0;

} // namespace

void* operator new(std::size_t size) {
    ++t_allocations;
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

AllocationCounter::AllocationCounter(benchmark::State& state) : m_state(state), m_before(t_allocations) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(t_allocations - m_before);
    m_state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

} // namespace posy

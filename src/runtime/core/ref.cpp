/*
 * Hands out and recycles the slots by which a `Ref` notices that its target has died.
 */
#include "runtime/core/ref.h"

#include <stdexcept>

namespace posy {

constinit std::vector<std::uint32_t> Handle::s_generations;
constinit std::vector<std::uint32_t> Handle::s_freeSlots;

Handle Handle::Acquire() {
    if (s_generations.empty())
        s_generations.push_back(0); // Slot 0 is the null handle.
    // A new slot also passes through the free list, so both cases end in the same pop.
    if (s_freeSlots.empty()) {
        s_freeSlots.push_back(static_cast<std::uint32_t>(s_generations.size()));
        s_generations.push_back(0);
    }
    Handle handle;
    handle.m_slot = s_freeSlots.back();
    handle.m_generation = s_generations[handle.m_slot];
    s_freeSlots.pop_back();
    return handle;
}

void Handle::Release() {
    // Handles still holding the old generation stop matching before the slot is reused.
    ++s_generations[m_slot];
    s_freeSlots.push_back(m_slot);
}

void ThrowNullRef() {
    throw std::logic_error("a null Ref was followed");
}

} // namespace posy

/*
 * Keeps at most one context current and destroys its singletons newest first.
 */
#include "runtime/core/context.h"

#include <stdexcept>

namespace posy {

Context::Context(Environment environment) : m_environment(std::move(environment)), m_bySlot(s_slotCount) {
    if (s_current)
        throw std::logic_error("only one context can exist at a time");
    s_current = this;
}

Context::~Context() {
    while (!m_services.empty()) {
        const Service last = std::move(m_services.back());
        m_services.pop_back();
        // The slot is nulled while `last` still owns the service, whose destructor runs at the
        // closing brace, before `s_current` is cleared.
        m_bySlot[last.slot] = nullptr;
    }
    s_current = nullptr;
}

void Context::Adopt(std::size_t slot, std::unique_ptr<Tracked> instance) {
    m_bySlot[slot] = instance.get();
    m_services.push_back({slot, std::move(instance)});
}

} // namespace posy

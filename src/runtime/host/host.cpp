/*
 * Messages gather in a queue under a mutex and leave it in one batch, in the order they were
 * posted.
 */
#include "runtime/host/host.h"

namespace posy {

void Host::Post(HostMessage message) {
    const std::lock_guard lock(m_mutex);
    m_queue.push_back(std::move(message));
}

void Host::Deliver() {
    std::vector<HostMessage> messages;
    {
        const std::lock_guard lock(m_mutex);
        // Receivers run with the mutex free, so one may post again; that message waits for the
        // next delivery.
        messages.swap(m_queue);
    }
    for (const HostMessage& message : messages)
        received(message);
}

HostValue RecordingHost::Call(const HostCall& call, HostValue fallback) {
    if (!bridgeOn)
        return fallback;
    m_calls.push_back(call);
    return call.method == "hasVideo" ? HostValue(hasVideo) : fallback;
}

} // namespace posy

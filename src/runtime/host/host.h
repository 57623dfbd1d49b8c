#pragma once

#include "runtime/core/signal.h"

#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace posy {

using HostValue = std::variant<std::monostate, bool, int, std::string>;

struct HostCall {
    std::string method;
    std::vector<HostValue> arguments;

    bool operator==(const HostCall&) const = default;
};

struct HostMessage {
    std::string object;
    std::string method;
    std::string argument;
};

/// The program around the game: its static methods are called by name, and it answers with string messages.
/// This base is the desktop's, where there is nobody to call.
class Host {
public:
    virtual ~Host() = default;

    /// Whether there is a phone's bridge class to talk to.
    virtual bool HasBridge() const { return false; }
    /// The result has the type of `fallback`, which is also what a host that does not answer returns.
    virtual HostValue Call(const HostCall& /*call*/, HostValue fallback) { return fallback; }

    /// Queues a message for the frame thread. Any thread may call this.
    void Post(HostMessage message);
    /// Hands the queued messages to `received`, once a frame.
    void Deliver();

    Signal<const HostMessage&> received;

private:
    std::mutex m_mutex;
    std::vector<HostMessage> m_queue;
};

/// Stands in for a phone in tests and playtests: it writes the calls down and sends no message by itself.
class RecordingHost final : public Host {
public:
    bool HasBridge() const override { return bridgeOn; }
    HostValue Call(const HostCall& call, HostValue fallback) override;

    /// The calls since the last time.
    std::vector<HostCall> TakeCalls() { return std::exchange(m_calls, {}); }

    bool bridgeOn = false;
    bool hasVideo = true;

private:
    std::vector<HostCall> m_calls;
};

} // namespace posy

/*
 * Prints each message to stderr and also hands warnings and errors to the newest living
 * `LogCapture`.
 */
#include "runtime/core/log.h"

#include <array>
#include <cstdio>
#include <utility>

namespace posy {

void Log(LogLevel level, const std::string& message) {
    constexpr std::array kLabels{"info", "warning", "error"};
    std::fprintf(stderr, "%s: %s\n", kLabels[static_cast<std::size_t>(level)], message.c_str());
    LogCapture* capture = LogCapture::s_current;
    if (capture && level != LogLevel::Info) {
        capture->m_messages.push_back(message);
        capture->m_hasError |= level == LogLevel::Error;
    }
}

// Captures nest: the inner one receives messages alone until it ends, so they must be destroyed in
// reverse order of creation.
LogCapture::LogCapture() : m_previous(std::exchange(s_current, this)) {}

LogCapture::~LogCapture() {
    s_current = m_previous;
}

std::vector<std::string> LogCapture::Take() {
    m_hasError = false;
    return std::exchange(m_messages, {});
}

} // namespace posy

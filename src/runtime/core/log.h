#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace posy {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, const std::string& message);

template <class... Args> void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// While it lives, keeps the warnings and errors that are logged, for tests and tools.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// The warnings and errors since the last call.
    std::vector<std::string> Take();
    /// Whether an error is among those not yet taken.
    bool HasError() const { return m_hasError; }

private:
    friend void Log(LogLevel level, const std::string& message);

    static inline LogCapture* s_current = nullptr;
    LogCapture* m_previous;
    std::vector<std::string> m_messages;
    bool m_hasError = false;
};

} // namespace posy

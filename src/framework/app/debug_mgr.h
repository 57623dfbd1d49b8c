#pragma once

#include "runtime/core/context.h"
#include "runtime/core/log.h"

namespace posy {

/// A log for tracing, which one switch silences.
class DebugMgr : public Singleton<DebugMgr> {
public:
    void DebugStr(const std::string& text) const {
        if (ShouldShoeDebug)
            Log(LogLevel::Info, text);
    }

    bool ShouldShoeDebug = true;
};

} // namespace posy

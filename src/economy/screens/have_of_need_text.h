#pragma once

#include <fmt/format.h>

namespace posy {

/// "3/5", with the count held in red while it falls short and in green once it is enough.
inline std::string HaveOfNeedText(int have, int need) {
    return fmt::format("<color={}>{}</color>/{}", have < need ? "#ff010a" : "#5C8742", have, need);
}

} // namespace posy

#pragma once

#include "tasks/rules/conditions/task_condition.h"

namespace posy {

/// "3/5", with the count held in red while it falls short and in green once it is enough.
inline std::string HaveOfNeedText(int have, int need) {
    return TaskProgress{have, need}.Text("#ff010a", "#5C8742");
}

} // namespace posy

#pragma once

#include <functional>
#include <string>

namespace posy {

/// Runs jobs 0 to `count` - 1 on all the cores, each in a process of its own, so that a crash or a leak is laid at
/// the right door. A job fails by throwing. Returns whether all passed.
bool RunJobs(int count, const std::function<void(int)>& job, const std::function<std::string(int)>& describe);

} // namespace posy

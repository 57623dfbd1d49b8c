#pragma once

#include <string>

namespace posy {

/// The system's language for messages, as its locale settings name it: "zh", "en", or "C" where none is set.
std::string SystemLanguage();

} // namespace posy

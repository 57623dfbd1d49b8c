#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace posy {

/// What one saved entry holds: a whole number, a real number or a text.
using EntryValue = std::variant<std::int64_t, double, std::string>;

} // namespace posy

#pragma once

#include "runtime/core/fields.h"

#include <string_view>

namespace posy {

/// Reads a layout file and resolves every "use", "with", "set" and "script" in it. What is left is a plain tree
/// of objects, each with the "file" that it came from, its own keys, and a settings object for each component.
Json ExpandLayout(std::string_view path);

/// Whether a key of an expanded object describes the object itself rather than naming a component.
bool IsObjectKey(std::string_view key);

} // namespace posy

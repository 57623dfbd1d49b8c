#pragma once

#include "runtime/core/strings.h"
#include "runtime/host/store/entry_value.h"

#include <string_view>

namespace posy {

/// The entries that the pages of a damaged save file still hold, read from the file's bytes. The table of entries is
/// walked from its root, and a page that cannot be read is skipped with what only it leads to, so that one bad page
/// costs the entries on it and no more.
NameMap<EntryValue> ReadSoundEntries(std::string_view file);

} // namespace posy

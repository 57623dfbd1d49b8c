#pragma once

#include "runtime/core/strings.h"
#include "runtime/host/store/entry_value.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace posy {

/// Moves a file that cannot be used aside with its logs, as they are, under the first free `.damaged-N` name, and
/// returns where it went: a log left by a killed process belongs with its file, and must not be played into a new
/// one. A link moves alone, and what it leads to stays as it is, logs and all. Throws `StoreUnavailable`.
std::filesystem::path MoveFileAside(const std::filesystem::path& file, std::string_view why);

/// Moves the `logs` beside `base` that would spoil the sound file at `file`, as they are, as the companions of a name
/// that holds no file, and returns where the first of them went, if any did. Throws `StoreUnavailable`.
std::optional<std::filesystem::path> SetAsideLogs(const std::filesystem::path& file, const std::filesystem::path& base,
                                                  const std::vector<std::string_view>& logs);

/// The entries that can still be read from a file about to be moved aside, page by page, from the file alone and,
/// where it has a log, from the two together, whose entries are the later. A file that cannot be used keeps nothing
/// of its own to spoil, so any log beside it may give back more.
NameMap<EntryValue> SalvageEntries(const std::filesystem::path& file);

} // namespace posy

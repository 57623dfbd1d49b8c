#pragma once

#include "runtime/core/strings.h"
#include "runtime/host/store/entry_value.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace posy {

// A save that takes the place of the one at the path is written whole beside it first, as `save.db.new`, and only then
// is what is at the path moved aside and the new file put in its place. Nothing that holds saved progress goes before
// what replaces it is on the disk, so a crash anywhere in between leaves the old state or the new one whole, and the
// next start finishes what was begun (`FinishAReplacement`).

/// Writes `entries` to the new file beside `file`, whole or not at all, and notes in it the number under which what is
/// at the path now will be set aside. Returns that number, or 0 where nothing is at the path. Throws `SqlError`.
int WriteReplacement(const std::filesystem::path& file, const NameMap<EntryValue>& entries);

/// Moves what is at the path aside, as it is, under `number`, or a free number where that is taken, and puts the new
/// file in its place. Returns where what was at the path went, if anything was. Throws `StoreUnavailable`.
std::optional<std::filesystem::path> PutReplacementInPlace(const std::filesystem::path& file, int number,
                                                           std::string_view why);

/// At the start, before the file is judged: a new file left whole by a game that stopped while replacing its save is
/// the newest state, and takes the place of the one at the path as it would have; one left unfinished is removed, as
/// the state that it was to replace is still at the path. Returns where the replaced file was moved, if it was.
/// Throws `StoreUnavailable`.
std::optional<std::filesystem::path> FinishAReplacement(const std::filesystem::path& file);

} // namespace posy

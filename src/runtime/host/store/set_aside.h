#pragma once

#include "runtime/core/strings.h"
#include "runtime/host/store/entry_value.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace posy {

/// Why the save file went aside, and so what the game went on from.
enum class SetAsideCause {
    CannotBeUsed,        ///< Found so at the start: the game goes on from what could be read from it.
    FailedWhilePlaying,  ///< Found damaged, or not the game's, while it ran: it goes on from all it holds.
    ChangedWhilePlaying, ///< Changed by another program while the game had it open: it goes on from all it holds.
};

/// Where a file goes when it is set aside under `number`: its `.damaged-N` name.
std::filesystem::path SetAsideName(const std::filesystem::path& file, int number);
/// The first number under which neither the file nor any of its companions has been set aside.
int FreeSetAsideNumber(const std::filesystem::path& file);

/// Moves a file that cannot be used to `target` (a free `SetAsideName`), with its logs, as they are: a log left by a
/// killed process belongs with its file, and must not be played into a new one. A link moves alone, and what it
/// leads to stays as it is, logs and all. Throws `StoreUnavailable`.
void MoveFileAside(const std::filesystem::path& file, const std::filesystem::path& target, std::string_view why);
/// Moves the companions still beside `file` to beside `target`, where none of that name is yet: after a crash amid
/// `MoveFileAside`, they join the file that went before them.
void MoveCompanions(const std::filesystem::path& file, const std::filesystem::path& target);

/// Moves the `logs` beside `base` that would spoil the sound file at `file`, as they are, as the companions of a name
/// that holds no file, and returns where the first of them went, if any did. Throws `StoreUnavailable`.
std::optional<std::filesystem::path> SetAsideLogs(const std::filesystem::path& file, const std::filesystem::path& base,
                                                  const std::vector<std::string_view>& logs);

/// The entries that can still be read from a file about to be moved aside, page by page, from the file alone and,
/// where it has a log, from the two together, whose entries are the later. A file that cannot be used keeps nothing
/// of its own to spoil, so any log beside it may give back more.
NameMap<EntryValue> SalvageEntries(const std::filesystem::path& file);

} // namespace posy

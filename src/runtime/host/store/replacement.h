#pragma once

#include "runtime/core/strings.h"
#include "runtime/host/store/entry_value.h"
#include "runtime/host/store/set_aside.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace posy {

// A save that takes the place of the one at the path is written whole beside it first, as `save.db.new`, and only then
// is what is at the path moved aside and the new file put in its place. Nothing that holds saved progress goes before
// what replaces it is on the disk, so a crash anywhere in between leaves the old state or the new one whole, and the
// next start finishes what was begun (`FinishAReplacement`). The new file notes what it replaces, so that it takes the
// place of that file and no other: a new file left by a crash is the newest state only beside the file it was written
// for. Nothing else at its name is followed, written into or deleted; it is set aside as it came, but for what holds
// no progress that the save does not: an empty file, as a game ended before it wrote into its new file leaves, and the
// save itself under that name. Only that last name is never followed: the links among the save's folders are the
// player's.

/// What a new file notes of the file that it replaces, and why.
struct Replaced {
    std::optional<std::string> file; ///< Its `Fingerprint`, where one was at the path.
    std::optional<std::string> log;  ///< That of the game's own log, whose content the new file holds too.
    int number = 0;                  ///< The number under which that file is to be set aside.
    SetAsideCause cause = SetAsideCause::CannotBeUsed;
};

/// The new file that one store writes and puts in place, and knows as its own until it is there.
class Replacement {
public:
    explicit Replacement(std::filesystem::path file) : m_file(std::move(file)) {}

    /// Writes `entries` to the new file, whole or not at all, noting what is at the path now, and `ownLog`, where the
    /// game's own log goes once the new file is whole. A new file that this store left, whole, where what it replaces
    /// could not be moved, is kept as it is: the changes since, which no write has landed, go into the file that it
    /// becomes. Anything else at that name, or a journal there that holds something, is first set aside as it came, to
    /// `strayAside`. Throws `SqlError`, or `StoreUnavailable` where what is there cannot be moved.
    void Write(const NameMap<EntryValue>& entries, SetAsideCause cause,
               const std::optional<std::filesystem::path>& ownLog, std::optional<std::filesystem::path>* strayAside);
    /// Moves what is at the path aside, as it is, and puts the new file in its place. Returns where what was at the
    /// path went, if anything was. Throws `StoreUnavailable`.
    std::optional<std::filesystem::path> PutInPlace(std::string_view why);

private:
    struct Left {
        struct stat file;
        Replaced replaced;
    };

    bool IsOursAsLeft() const;
    void WriteTheNewFile(const NameMap<EntryValue>& entries, const Replaced& replaced) const;

    std::filesystem::path m_file;
    std::optional<Left> m_left;
};

/// What a start did with what it found at the new file's name.
struct FinishedReplacement {
    std::optional<std::filesystem::path> setAside; ///< Where the file that it replaced went.
    SetAsideCause cause = SetAsideCause::CannotBeUsed;
    std::optional<std::filesystem::path> strayAside; ///< Where something that was not the game's went.
};

/// At the start, before the file is judged: a new file left whole by a game that stopped while replacing the save at
/// the path, or one that it had moved aside from there, is the newest state, and takes that place as it would have;
/// the game's own log that it holds goes. One that the game left unfinished is removed with its journal, as the state
/// that it was to replace is still at the path. Anything else there is set aside as it came. Throws
/// `StoreUnavailable`.
FinishedReplacement FinishAReplacement(const std::filesystem::path& file);

} // namespace posy

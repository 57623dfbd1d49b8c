#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace posy {

// A log holds only changes, and beside another file, even an older copy of ours, it makes a file that passes every
// check with some entries of each. So the file keeps its generation in a table of its own: a state, made at random
// by the first write into each new log, as by every write into the file itself where it has no write-ahead log,
// together with the state that it went on from, and a number raised with each. The file alone holds the state that
// the log was begun on, and with the log played it holds the log's. Two copies of one file that each go on make
// states of their own, so that the log of one never passes for the other's; the number alone, raised alike in both,
// would not tell them apart.

/// Which save a file is, made at random with it, how many logs and writes of its own it has seen, and which state of
/// it this is. A file of the version before has no state, and one of the version before that no generation at all.
struct Generation {
    std::string save;
    std::int64_t number = 0;
    std::string state;
    std::string wentOnFrom;
};

/// The generation that a file holds, or none for a file of an earlier version. Throws `SqlError`.
std::optional<Generation> ReadGeneration(sqlite3* database);
/// Within the transaction that begins a log, or that writes into the file itself.
void RaiseGeneration(sqlite3* database);
/// Plays a write-ahead log into the file and removes it, and tells whether the file has none now. A folder that allows
/// no writing may keep it; the next write then goes on in the log, which has raised the generation already.
bool EndTheLog(sqlite3* database);

/// Whether the `logs` continue from the file as it is: a write-ahead log went on from the state that the file holds
/// or, once played into it, leaves that state as it is, and a journal undoes a write that went on from the state that
/// it brings back, or finds none to undo. Where either has no state (a crash of the version before), the number
/// tells as it did then: a write-ahead log raises it by one or not at all, and a journal undoes a raise or finds none
/// to undo. A file of an earlier version still has no generation: the lock file's `note` then tells which file its
/// write-ahead log was written beside.
bool LogsContinue(const std::optional<Generation>& alone, const std::optional<Generation>& played,
                  const std::vector<std::string_view>& logs, std::string_view note, const std::filesystem::path& file);

} // namespace posy

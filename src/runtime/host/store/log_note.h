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
// check with some entries of each. So the file keeps its generation in a table of its own: a number that the first
// write into a new log raises, as does every write into the file itself where it has no write-ahead log. The file
// alone holds the generation that the log was begun on, and with the log played it holds the log's.

/// Which save a file is, made at random with it, and how many logs and writes of its own it has seen.
struct Generation {
    std::string save;
    std::int64_t number = 0;
};

/// The generation that a file holds, or none for a file of an earlier version. Throws `SqlError`.
std::optional<Generation> ReadGeneration(sqlite3* database);
/// Within the transaction that begins a log, or that writes into the file itself.
void RaiseGeneration(sqlite3* database);
/// Plays a write-ahead log into the file and removes it, and tells whether the file has none now. A folder that allows
/// no writing may keep it; the next write then goes on in the log, which has raised the generation already.
bool EndTheLog(sqlite3* database);

/// Whether the `logs` continue from the file as it is: a write-ahead log raises the generation by one or, once played
/// into it, not at all, and a journal undoes a raise or finds none to undo. A file of an earlier version has no
/// generation: the lock file's `note` then tells which file its write-ahead log was written beside.
bool LogsContinue(const std::optional<Generation>& alone, const std::optional<Generation>& played,
                  const std::vector<std::string_view>& logs, std::string_view note, const std::filesystem::path& file);

} // namespace posy

#include "runtime/host/store/log_note.h"

#include "runtime/host/store/statement.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>

namespace posy {
namespace {

/// What an earlier version noted in the lock file while a checkpoint might change the file under its log.
constexpr std::string_view kCheckpointing = "checkpointing";

/// The file at the path as an earlier version noted it: its size and time of change.
std::string IdentityNote(const std::filesystem::path& file) {
    struct stat found {};
    if (stat(file.c_str(), &found) != 0)
        return {};
    return fmt::format("{} {}.{:09}", found.st_size, found.st_mtim.tv_sec, found.st_mtim.tv_nsec);
}

/// An absent note shows nothing: the lock file may have been deleted with the file that the log was beside.
bool IsWriteAheadLogOf(std::string_view note, const std::filesystem::path& file) {
    return note == kCheckpointing || (!note.empty() && note == IdentityNote(file));
}

bool Has(const std::vector<std::string_view>& logs, std::string_view log) {
    return std::ranges::find(logs, log) != logs.end();
}

bool HasGeneration(sqlite3* database) {
    return Statement(database, "SELECT 1 FROM sqlite_schema WHERE name = 'generation'").NextRow();
}

/// Whether the generation has the columns of its states, which a file of the version before gains when it is opened
/// where it can be written.
bool HasStates(sqlite3* database) {
    return Statement(database, "SELECT 1 FROM sqlite_schema WHERE name = 'generation' AND sql LIKE '%went_on_from%'")
        .NextRow();
}

} // namespace

std::optional<Generation> ReadGeneration(sqlite3* database) {
    if (!HasGeneration(database))
        return std::nullopt;
    const bool hasStates = HasStates(database);
    Statement select(database, hasStates ? "SELECT hex(save), number, hex(state), hex(went_on_from) FROM generation"
                                         : "SELECT hex(save), number, '', '' FROM generation");
    if (!select.NextRow())
        throw SqlError(SQLITE_CORRUPT, "it has no generation");
    Generation generation{select.Text(0), 0, select.Text(2), select.Text(3)};
    const EntryValue number = select.Column(1);
    if (!std::holds_alternative<std::int64_t>(number) || (hasStates && generation.state.empty()) || select.NextRow())
        throw SqlError(SQLITE_CORRUPT, "its generation is not one state");
    generation.number = std::get<std::int64_t>(number);
    return generation;
}

/// A file of an earlier version that could not gain what it lacks raises what it has.
void RaiseGeneration(sqlite3* database) {
    if (HasStates(database))
        Execute(database, "UPDATE generation SET number = number + 1, went_on_from = state, state = randomblob(16)");
    else if (HasGeneration(database))
        Execute(database, "UPDATE generation SET number = number + 1");
}

bool EndTheLog(sqlite3* database) {
    try {
        Statement mode(database, "PRAGMA journal_mode = DELETE");
        return mode.NextRow() && mode.Text(0) == "delete";
    } catch (const SqlError&) {
        return false;
    }
}

bool LogsContinue(const std::optional<Generation>& alone, const std::optional<Generation>& played,
                  const std::vector<std::string_view>& logs, std::string_view note, const std::filesystem::path& file) {
    const bool writeAhead = Has(logs, "-wal");
    const bool journal = Has(logs, "-journal");
    if (!alone && !played)
        return !writeAhead || IsWriteAheadLogOf(note, file);
    if (!alone || !played || alone->save != played->save)
        return false;
    if (alone->state.empty() || played->state.empty()) {
        const std::int64_t step = played->number - alone->number;
        return step == 0 || (step == 1 && !journal) || (step == -1 && !writeAhead);
    }
    return played->state == alone->state || (played->wentOnFrom == alone->state && !journal) ||
           (alone->wentOnFrom == played->state && !writeAhead);
}

} // namespace posy

#include "runtime/host/store/replacement.h"

#include "runtime/core/log.h"
#include "runtime/host/store/fingerprint.h"
#include "runtime/host/store/save_files.h"
#include "runtime/host/store/save_judge.h"
#include "runtime/host/store/statement.h"
#include "runtime/host/store/store_unavailable.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>

namespace posy {
namespace {

/// The journal's header: a mark, the count of the pages it holds, a checksum's seed, the size of the file in pages
/// when the transaction began, the size of a sector and of a page. The rest of the header, to the end of its sector,
/// is left empty.
constexpr std::string_view kJournalMark = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
constexpr std::size_t kPagesHeld = 8;
constexpr std::size_t kSizeWhenBegun = 16;
constexpr std::size_t kHeader = 28;
constexpr std::size_t kLongestSector = 64 << 10;

std::filesystem::path ReplacementOf(const std::filesystem::path& file) {
    return file.string() + std::string(kNewFile);
}

std::filesystem::path JournalOf(const std::filesystem::path& file) {
    return ReplacementOf(file).string() + "-journal";
}

/// A journal that gives nothing back: begun on an empty file, with no page in it, as the game's own is beside a new
/// file, from its first write until it is deleted. Playing it only empties the file again.
bool HoldsNothing(const std::filesystem::path& journal) {
    if (!IsOwnFile(journal))
        return false;
    try {
        const std::string header = Contents(journal, kLongestSector);
        const auto empty = [&](std::size_t from, std::size_t to) {
            const std::string_view part = std::string_view(header).substr(std::min(from, header.size()), to - from);
            return part.find_first_not_of('\0') == std::string_view::npos;
        };
        return empty(kPagesHeld, kPagesHeld + 4) && empty(kSizeWhenBegun, kSizeWhenBegun + 4) &&
               empty(kHeader, header.size());
    } catch (const StoreUnavailable&) {
        return false;
    }
}

bool IsEmptyFile(const std::filesystem::path& path) {
    struct stat found {};
    return lstat(path.c_str(), &found) == 0 && S_ISREG(found.st_mode) && found.st_size == 0;
}

/// The save at the path under another name, a hard link, which set aside would change with every write of the save.
bool IsTheSaveItself(const std::filesystem::path& file) {
    struct stat there {
    }, save{};
    return lstat(ReplacementOf(file).c_str(), &there) == 0 && S_ISREG(there.st_mode) &&
           stat(file.c_str(), &save) == 0 && there.st_dev == save.st_dev && there.st_ino == save.st_ino;
}

/// Removes what is at the new file's name where it holds no progress that the save does not: an empty file, with a
/// journal that holds nothing or none, as a game ended after it made the new file and before it wrote into it leaves,
/// or the save itself.
void RemoveWhatHoldsNoProgress(const std::filesystem::path& file) {
    const auto newFile = ReplacementOf(file);
    const bool unfinished = IsEmptyFile(newFile) && (!Exists(JournalOf(file)) || HoldsNothing(JournalOf(file)));
    if (!unfinished && !IsTheSaveItself(file))
        return;
    unlink(newFile.c_str());
    if (unfinished)
        unlink(JournalOf(file).c_str());
    LogInfo("What was at {} held nothing that {} does not, and was removed", newFile.string(), file.string());
}

/// A journal that SQLite would play: the transaction that began it never ended.
bool IsUnderWay(const std::filesystem::path& journal) {
    return Contents(journal, kLongestSector).starts_with(kJournalMark);
}

/// Each wait for the disk keeps the file and its name there through a loss of power, and no link at its name is
/// followed. Nothing is at that name yet.
Connection OpenReplacement(const std::filesystem::path& file) {
    const auto name = InItsResolvedFolder(ReplacementOf(file));
    MakeForThePlayerAlone(name);
    Connection replacement(name.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW);
    Execute(replacement.database.get(),
            "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = DELETE; PRAGMA synchronous = EXTRA");
    return replacement;
}

/// What a whole new file of the game's notes, as it is on the disk: none for anything else.
std::optional<Replaced> ReplacedBy(const std::filesystem::path& file) {
    try {
        const Connection replacement = AsItIsOnTheDisk(ReplacementOf(file), false);
        sqlite3* database = replacement.database.get();
        if (!IsWholeSave(database))
            return std::nullopt;
        Statement select(database, fmt::format("SELECT file, log, number, cause FROM replaces WHERE typeof(number) = "
                                               "'integer' AND typeof(cause) = 'integer' AND cause BETWEEN 0 AND {}",
                                               static_cast<int>(SetAsideCause::ChangedWhilePlaying))
                                       .c_str());
        if (!select.NextRow())
            return std::nullopt;
        const auto text = [&](int column) {
            std::string value = select.Text(column);
            return value.empty() ? std::nullopt : std::optional(std::move(value));
        };
        const auto number = [&](int column) { return std::get<std::int64_t>(select.Column(column)); };
        const Replaced replaced{text(0), text(1), static_cast<int>(number(2)), static_cast<SetAsideCause>(number(3))};
        return select.NextRow() ? std::nullopt : std::optional(replaced);
    } catch (const SqlError&) {
        return std::nullopt;
    }
}

/// The file at the path is the one that the new file replaces, or is gone, and that one is where it was to go.
bool IsFor(const std::filesystem::path& file, const Replaced& replaced) {
    if (Exists(file))
        return replaced.file && Fingerprint(file) == replaced.file;
    return !replaced.file || (replaced.number > 0 && Fingerprint(SetAsideName(file, replaced.number)) == replaced.file);
}

/// Moves what is at the new file's name, and all beside it, to the first free set-aside name, as it came: a link moves
/// as a link. Returns where the first of them went.
std::filesystem::path SetAsideAsItCame(const std::filesystem::path& file) {
    const auto target = SetAsideName(file, FreeSetAsideNumber(file));
    const auto from = ReplacementOf(file);
    std::optional<std::filesystem::path> first;
    const auto move = [&](std::string_view companion) {
        const std::string name = from.string() + std::string(companion);
        if (!Exists(name))
            return;
        std::error_code failure;
        std::filesystem::rename(name, target.string() + std::string(companion), failure);
        if (failure)
            throw CannotSetAside(fmt::format("Cannot move {} aside: {}.", name, failure.message()));
        first = first.value_or(target.string() + std::string(companion));
    };
    move("");
    std::ranges::for_each(kCompanions, move);
    LogWarning("What was at {} was not the game's new file for {} as it is, and was moved, as it was, to {}",
               from.string(), file.string(), first.value_or(target).string());
    return first.value_or(target);
}

/// Where it lies beside the path, or beside the file that the path leads to, where SQLite keeps it.
void RemoveOwnLog(const std::filesystem::path& file, const std::string& fingerprint) {
    for (const std::filesystem::path log : {file.string() + "-wal", LogsBase(file).string() + "-wal"})
        if (IsOwnFile(log) && Fingerprint(log) == fingerprint)
            unlink(log.c_str());
}

void SyncFolderOf(const std::filesystem::path& file) {
    const auto folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

std::optional<std::filesystem::path> PutReplacementInPlace(const std::filesystem::path& file, int number,
                                                           std::string_view why) {
    std::optional<std::filesystem::path> setAside;
    if (Exists(file)) {
        if (number == 0 || Exists(SetAsideName(file, number)))
            number = FreeSetAsideNumber(file);
        setAside = SetAsideName(file, number);
        MoveFileAside(file, *setAside, why);
    } else if (number > 0 && Exists(SetAsideName(file, number))) { // Moved before the game stopped.
        setAside = SetAsideName(file, number);
        MoveCompanions(file, *setAside);
    }
    std::error_code failure;
    std::filesystem::rename(ReplacementOf(file), file, failure);
    if (failure)
        throw StoreUnavailable(fmt::format("Cannot put the new {} in place: {}.", file.string(), failure.message()));
    SyncFolderOf(file);
    return setAside;
}

} // namespace

/// The very file that this store wrote, unchanged, and still for the file at the path.
bool Replacement::IsOursAsLeft() const {
    struct stat found {};
    if (!m_left || lstat(ReplacementOf(m_file).c_str(), &found) != 0 || !S_ISREG(found.st_mode))
        return false;
    const struct stat& left = m_left->file;
    return found.st_dev == left.st_dev && found.st_ino == left.st_ino && found.st_size == left.st_size &&
           found.st_mtim.tv_sec == left.st_mtim.tv_sec && found.st_mtim.tv_nsec == left.st_mtim.tv_nsec &&
           IsFor(m_file, m_left->replaced);
}

void Replacement::Write(const NameMap<EntryValue>& entries, SetAsideCause cause,
                        const std::optional<std::filesystem::path>& ownLog,
                        std::optional<std::filesystem::path>* strayAside) {
    if (IsOursAsLeft())
        return;
    m_left.reset();
    RemoveWhatHoldsNoProgress(m_file);
    // SQLite would write through a link, play a journal into the new file, and delete a write-ahead log beside it.
    if (HoldsNothing(JournalOf(m_file)))
        unlink(JournalOf(m_file).c_str());
    const auto isThere = [this](std::string_view companion) {
        return Exists(ReplacementOf(m_file).string() + std::string(companion));
    };
    if (isThere("") || std::ranges::any_of(kCompanions, isThere))
        *strayAside = SetAsideAsItCame(m_file);
    const Replaced replaced{Fingerprint(m_file), ownLog ? Fingerprint(*ownLog) : std::nullopt,
                            Exists(m_file) ? FreeSetAsideNumber(m_file) : 0, cause};
    WriteTheNewFile(entries, replaced);
    struct stat written {};
    if (lstat(ReplacementOf(m_file).c_str(), &written) == 0)
        m_left = Left{written, replaced};
}

/// One that fails holds nothing, and goes with its journal. Nothing was at its name.
void Replacement::WriteTheNewFile(const NameMap<EntryValue>& entries, const Replaced& replaced) const {
    std::optional<Connection> replacement(OpenReplacement(m_file));
    sqlite3* database = replacement->database.get();
    try {
        Execute(database, "BEGIN");
        CreateNewFileTables(database);
        Statement write(database, "INSERT INTO entries VALUES (?, ?)");
        for (const auto& [key, value] : entries)
            write.Run({key, value});
        Statement(database, "INSERT INTO replaces VALUES (?, ?, ?, ?)")
            .Run({replaced.file.value_or(""), replaced.log.value_or(""), std::int64_t{replaced.number},
                  std::int64_t{static_cast<int>(replaced.cause)}});
        Execute(database, "COMMIT");
    } catch (const SqlError&) {
        replacement.reset();
        unlink(ReplacementOf(m_file).c_str());
        unlink(JournalOf(m_file).c_str());
        throw;
    }
}

std::optional<std::filesystem::path> Replacement::PutInPlace(std::string_view why) {
    auto setAside = PutReplacementInPlace(m_file, m_left ? m_left->replaced.number : 0, why);
    m_left.reset();
    return setAside;
}

FinishedReplacement FinishAReplacement(const std::filesystem::path& file) {
    const auto newFile = ReplacementOf(file);
    const auto journal = JournalOf(file);
    RemoveWhatHoldsNoProgress(file);
    if (!Exists(newFile))
        return {};
    const bool hasJournal = Exists(journal);
    if (IsOwnFile(newFile) && (!hasJournal || HoldsNothing(journal))) {
        if (hasJournal && IsUnderWay(journal)) {
            unlink(newFile.c_str()); // Then the journal, which alone holds nothing for anything.
            unlink(journal.c_str());
            LogWarning("The game stopped while it wrote {}, which is removed: {} is as it was", newFile.string(),
                       file.string());
            return {};
        }
        if (const auto replaced = ReplacedBy(file); replaced && IsFor(file, *replaced)) {
            LogWarning("The game stopped while it put {} in the place of {}, and goes on from it", newFile.string(),
                       file.string());
            if (replaced->log)
                RemoveOwnLog(file, *replaced->log);
            unlink(journal.c_str());
            return {PutReplacementInPlace(file, replaced->number, "was being replaced when the game stopped"),
                    replaced->cause, std::nullopt};
        }
    }
    return {std::nullopt, SetAsideCause::CannotBeUsed, SetAsideAsItCame(file)};
}

} // namespace posy

/*
 * Puts typed getters and setters over the preference store and decides when the store is written
 * to disk. Setters and rejections change the store in memory and raise m_bHaveSaveData; a later
 * save clears the flag if the write landed and leaves it up for a retry if not. String entries
 * take a longer path: the first one read or written has the file's time zone judged, and dates
 * from another zone are converted when their key is read. Saving also notes in the store what went
 * aside, and the player is told from those notes.
 */
#include "framework/data/save_data_mgr.h"

#include "framework/data/entry_from_elsewhere.h"
#include "framework/data/language.h"
#include "framework/ui/notices.h"
#include "framework/ui/toast.h"
#include "runtime/host/store/preference_store.h"

#include <algorithm>

namespace posy {
namespace {

constexpr int kNotSavedTitle = 2024001;
constexpr int kNotKeptHeadline = 2024002;
constexpr int kNotKeptText = 2024003;
constexpr int kDiskFullReason = 2024004;
constexpr int kReadOnlyReason = 2024005;
constexpr int kOtherReason = 2024006;
constexpr int kSavedAgainToast = 2024007;
constexpr int kQuitHeadline = 2024008;
constexpr int kQuitText = 2024009;
constexpr int kSetAsideTitle = 2024010;
constexpr int kSetAsideHeadline = 2024011;
constexpr int kSetAsideText = 2024012;
constexpr int kNotAFileReason = 2024013;
constexpr int kFolderGoneReason = 2024014;
constexpr int kLogsSetAsideTitle = 2024015;
constexpr int kLogsSetAsideHeadline = 2024016;
constexpr int kLogsSetAsideText = 2024017;
constexpr int kChangedHeadline = 2024018;
constexpr int kAllKeptText = 2024019;
constexpr int kCannotSetAsideReason = 2024020;
constexpr int kNoRoomToCheckReason = 2024021;
constexpr int kTooManyFilesReason = 2024023;

PreferenceStore& Store() {
    return Context::Env().store;
}

/// In the player's language. The store's own words, which are English, go to the log.
std::string ReasonOf(const WriteFailure& failure) {
    switch (failure.cause) {
    case WriteFailure::Cause::DiskFull: return Tr(kDiskFullReason);
    case WriteFailure::Cause::ReadOnly: return Tr(kReadOnlyReason);
    case WriteFailure::Cause::NotAFile: return Tr(kNotAFileReason);
    case WriteFailure::Cause::FolderGone: return Tr(kFolderGoneReason);
    case WriteFailure::Cause::CannotSetAside: return Tr(kCannotSetAsideReason);
    case WriteFailure::Cause::NoRoomToCheck: return Tr(kNoRoomToCheckReason);
    case WriteFailure::Cause::TooManyFiles: return Tr(kTooManyFilesReason);
    case WriteFailure::Cause::Other: break;
    }
    return Tr(kOtherReason);
}

/// Found at the start, the file gives what could be read from it; while the game runs, nothing of it is lost.
void TellOfSetAside(SetAsideCause cause, const std::string& file, std::size_t kept, std::function<void()> seen) {
    // The lambda holds copies, so the texts can still be built after this call has returned, in
    // the language that is current then.
    Notices::Inst().Post({[=] {
                              const int headline =
                                  cause == SetAsideCause::ChangedWhilePlaying ? kChangedHeadline : kSetAsideHeadline;
                              return NoticeTexts{Tr(kSetAsideTitle), Tr(headline),
                                                 cause == SetAsideCause::CannotBeUsed ? Tr(kSetAsideText, file, kept)
                                                                                      : Tr(kAllKeptText, file)};
                          },
                          false, std::move(seen)});
}

void TellOfLogsSetAside(const std::string& file, std::function<void()> seen) {
    Notices::Inst().Post(
        {[=] {
             return NoticeTexts{Tr(kLogsSetAsideTitle), Tr(kLogsSetAsideHeadline), Tr(kLogsSetAsideText, file)};
         },
         false, std::move(seen)});
}

// The offset goes first, because JudgeZoneOfFile needs it to read the moment that follows.
std::string ZoneEntryFor(DateTime now) {
    return JoinFields(now.UtcOffset(), now.MomentText());
}

} // namespace

// Null stands both for a key that is absent and for a value of another kind, but only the second
// is rejected. The result points into the store, so use it before the entry is changed.
template <class T> const T* SaveDataMgr::Find(const std::string& key) {
    const PreferenceStore::Value* value = Store().Find(key);
    const T* typed = std::get_if<T>(value);
    if (value && !typed)
        Reject(key, "it is of the wrong kind");
    return typed;
}

int SaveDataMgr::GetIntSaveData(const std::string& key, int defaultValue, int min, int max) {
    const auto* value = Find<std::int64_t>(key);
    if (!value)
        return defaultValue;
    // The range is checked in 64 bits, before the cast: 4294967297 would otherwise narrow to 1 and
    // pass. Both bounds are allowed values, and the default is returned without a check against
    // them.
    if (*value >= min && *value <= max)
        return static_cast<int>(*value);
    Reject(key, fmt::format("{} is not from {} to {}", *value, min, max));
    return defaultValue;
}

float SaveDataMgr::GetFloatSaveData(const std::string& key, float defaultValue) {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : defaultValue;
}

std::string SaveDataMgr::GetStringSaveData(const std::string& key, std::string_view defaultValue) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool SaveDataMgr::Read(const std::string& key, std::string_view defaultValue,
                       const std::function<void(SavedString&)>& parse) {
    // Asked before the text is fetched, because fetching rejects an entry of the wrong kind, which
    // is then no longer found. Present before and absent after means the wrong kind; absent both
    // times is simply a default, and Read returns true for it.
    const bool wasWritten = Store().Find(key) != nullptr;
    try {
        const std::string text = GetStringSaveData(key, defaultValue);
        const bool wrongKind = wasWritten && !Store().Find(key);
        std::optional<EntryFromElsewhere> elsewhere;
        if (const std::optional<int> offset = wrongKind ? std::nullopt : ZoneElsewhereOf(key))
            elsewhere.emplace(text, *offset);
        // Both readers work on views of `text`, which therefore has to stay alive and unchanged
        // until the end of this block.
        SavedString saved(text, '_', elsewhere ? &*elsewhere : nullptr);
        parse(saved);
        if (elsewhere) {
            // Marked even if no date's text changed. Without the mark, the next read would take
            // the converted dates for foreign ones and shift them a second time.
            m_keysInZoneHere.insert(key);
            if (std::string here = elsewhere->TextHere(); here != text)
                SetStringSaveData(key, std::move(here));
        }
        return !wrongKind;
    } catch (const BadSavedEntry& error) {
        Reject(key, error.what());
    }
    // Runs outside the try, so a default that does not parse throws to the caller. Whatever the
    // first run of `parse` assigned before it failed is overwritten here only if `parse` assigns
    // it again.
    SavedString fresh(defaultValue);
    parse(fresh);
    return false;
}

std::vector<int> SaveDataMgr::ReadIdList(const std::string& key, const std::function<bool(int)>& isKnown) {
    std::vector<int> ids;
    Read(key, "0", [&](SavedString& saved) {
        // A bad list is already in `ids` when the check throws; the second run, on "0", empties it
        // again. An empty list passes the check.
        ids = saved.Whole() == "0" ? std::vector<int>() : saved.Ints();
        SavedString::Require(std::ranges::all_of(ids, isKnown), "it has an id that the tables lack");
    });
    return ids;
}

void SaveDataMgr::Reject(const std::string& key, std::string_view reason) {
    // A rejection counts as a change, so the next save does not skip the write.
    m_bHaveSaveData = true;
    Store().Reject(key, reason);
}

void SaveDataMgr::SetIntSaveData(const std::string& key, int value) {
    m_bHaveSaveData = true;
    Store().Set(key, std::int64_t{value});
}

void SaveDataMgr::SetFloatSaveData(const std::string& key, float value) {
    m_bHaveSaveData = true;
    Store().Set(key, double{value});
}

void SaveDataMgr::SetStringSaveData(const std::string& key, std::string value) {
    // Has to come before the new text is stored. A key written here is marked as being in this
    // zone; unmarked, its dates would be converted when it is next read.
    JudgeZoneOfFile();
    if (m_fileZoneOffset)
        m_keysInZoneHere.insert(key);
    m_bHaveSaveData = true;
    Store().Set(key, std::move(value));
}

void SaveDataMgr::SaveIdList(const std::string& key, const std::vector<int>& ids) {
    // {3, 7} becomes "3_7". An empty list becomes "0", which ReadIdList takes for no ids, so a
    // list of the single id 0 would read back as empty.
    SetStringSaveData(key, ids.empty() ? "0" : fmt::to_string(fmt::join(ids, "_")));
}

void SaveDataMgr::SaveDataToDisk() {
    // Restarted by every call, whoever makes it, so a save made between two timed ones puts the
    // next one off by the full interval.
    m_nSecondsToWrite = kSecondsBetweenWrites;
    if (!m_bHaveSaveData && Store().IsFileAsLeft())
        return;
    RecordZone();
    const bool landed = Store().Save();
    // Set before the call below, which may write once more for a new note and then sets the flag
    // from that later write.
    m_bHaveSaveData = !landed;
    TellOfSetAsideFile();
    if (!landed) {
        m_nSecondsToWrite = kSecondsBetweenRetries;
        // The flag stays up through a run of failures, so only the first posts a notice; the first
        // write that lands takes it down and shows the toast.
        if (!std::exchange(m_bToldOfFailure, true))
            TellOfFailure(kNotKeptHeadline, kNotKeptText, false);
    } else if (std::exchange(m_bToldOfFailure, false)) {
        ShowToast(Tr(kSavedAgainToast));
    }
}

void SaveDataMgr::SaveDataOnQuit() {
    if (m_bHaveSaveData || !Store().IsFileAsLeft()) {
        RecordZone();
        m_bHaveSaveData = !Store().Save();
    }
    NoteWhatWentAside();
    // Asked after both possible writes. Unlike SaveDataToDisk, it does not look at
    // m_bToldOfFailure, so a failure already told during play is told again.
    if (Store().LastFailure()) {
        m_bToldOfFailure = true;
        TellOfFailure(kQuitHeadline, kQuitText, true);
    }
}

void SaveDataMgr::KeepWhatWentAsideAtAQuitBeforePlay() {
    // m_bHaveSaveData is not consulted: changes that wait in memory are no reason to write here.
    if (!Store().IsFileAsLeft())
        m_bHaveSaveData = !Store().Save();
    NoteWhatWentAside();
}

void SaveDataMgr::OnPlayedSecond() {
    // Counts down before it compares, so from 30 the thirtieth call saves. SaveDataToDisk sets the
    // counter anew, to 60 after a failure.
    if (--m_nSecondsToWrite <= 0)
        SaveDataToDisk();
}

void SaveDataMgr::TellOfFailure(int headline, int text, bool answersPlayer) const {
    // Call this only while the store has a failure to report, as the optional is read unchecked.
    // The failure is copied, because a later save may change it before the notice is shown.
    const WriteFailure failure = *Store().LastFailure();
    const std::string file = Store().File().string();
    Notices::Inst().Post({[=] {
                              return NoticeTexts{Tr(kNotSavedTitle), Tr(headline), Tr(text, file, ReasonOf(failure))};
                          },
                          answersPlayer});
}

void SaveDataMgr::TellOfSetAsideFile() {
    NoteWhatWentAside();
    struct SetAside {
        SetAsideCause cause;
        std::size_t kept;
        std::string file;
    };
    std::optional<SetAside> setAside;
    Read(SaveDataDefine::DS_SetAsideAtQuit, "", [&](SavedString& saved) {
        // The parser may run twice, the second time on the empty default, and must not keep a
        // result of the first.
        setAside.reset();
        if (saved.Whole().empty())
            return;
        const auto cause = saved.Enum(SetAsideCause::ChangedWhilePlaying);
        const auto kept = static_cast<std::size_t>(saved.Int());
        const std::string_view whole = saved.Whole();
        // In "2_810_/path" the separators are at 1 and 5, so the file starts at 6. If the second
        // is missing, npos + 1 wraps to 0, which the check below rejects.
        const std::size_t file = whole.find('_', whole.find('_') + 1) + 1; // The rest, which may hold "_".
        SavedString::Require(file > 0 && file < whole.size(), "it names no file");
        setAside = SetAside{cause, kept, std::string(whole.substr(file))};
    });
    const std::string note = GetStringSaveData(SaveDataDefine::DS_SetAsideAtQuit, "");
    // This runs after each save, so a note is posted only if it differs from the last one posted
    // in this run. With nothing posted yet, the empty optional differs from any note.
    if (setAside && std::exchange(m_postedSetAside, note) != note)
        TellOfSetAside(setAside->cause, setAside->file, setAside->kept, Forgets(SaveDataDefine::DS_SetAsideAtQuit));
    if (const std::string logs = GetStringSaveData(SaveDataDefine::DS_LogsSetAsideAtQuit, "");
        !logs.empty() && std::exchange(m_postedLogsSetAside, logs) != logs)
        TellOfLogsSetAside(logs, Forgets(SaveDataDefine::DS_LogsSetAsideAtQuit));
}

/// Nobody may see a notice before the run ends, however it ends, so what went aside is written down in the save at
/// once, and told from there at this start or the next.
void SaveDataMgr::NoteWhatWentAside() {
    bool noted = false;
    // The store goes on reporting the same path, so it is compared with the one already noted;
    // otherwise each call would write the file again.
    if (const auto& setAside = Store().SetAsideFile(); setAside && setAside != m_notedSetAside) {
        m_notedSetAside = setAside;
        Store().Set(SaveDataDefine::DS_SetAsideAtQuit,
                    JoinFields(static_cast<int>(Store().WhySetAside()), Store().EntriesKeptFromSetAsideFile(),
                               setAside->string()));
        noted = true;
    }
    if (const auto& logs = Store().LogsSetAside(); logs && logs != m_notedLogsSetAside) {
        m_notedLogsSetAside = logs;
        Store().Set(SaveDataDefine::DS_LogsSetAsideAtQuit, logs->string());
        noted = true;
    }
    if (noted)
        m_bHaveSaveData = !Store().Save();
}

/// Once the player has seen the notice, its note goes at once, unless another has taken its place.
std::function<void()> SaveDataMgr::Forgets(const char* key) {
    // The note's value is copied now, so `key` must be in the store; both callers have just read a
    // note under it. `key` itself is kept as a pointer, which lasts because they pass constants.
    return [key, noted = *Store().Find(key)] {
        SaveDataMgr& saves = SaveDataMgr::Inst();
        if (const PreferenceStore::Value* now = Store().Find(key); now && *now == noted) {
            Store().Remove(key);
            saves.m_bHaveSaveData = true;
            saves.SaveDataToDisk();
        }
    };
}

void SaveDataMgr::JudgeZoneOfFile() {
    // Raised before the Read below, which comes back here through ZoneElsewhereOf. That inner call
    // returns at once, and the zone entry is read as plain text.
    if (std::exchange(m_bZoneJudged, true))
        return;
    std::optional<int> offset;
    Read(SaveDataDefine::DS_TimeZoneData, "0_0", [&](SavedString& saved) {
        const int written = saved.Int(-kSecondsPerDay, kSecondsPerDay);
        const std::string_view field = saved.Text();
        const std::optional<DateTime> when = DateTime::ParseMoment(field, written);
        SavedString::Require(when || field == "0", "it has a date that does not exist");
        // Within one zone the offset changes only with summer time, and the zone's own rules read those dates.
        offset = when && when->UtcOffset() != written ? std::optional(written) : std::nullopt;
    });
    if (offset) {
        m_fileZoneOffset = offset;
        RecordZone();
    }
}

std::optional<int> SaveDataMgr::ZoneElsewhereOf(const std::string& key) {
    JudgeZoneOfFile();
    // An absent key has no dates to convert, and its default must not be read at the other zone's
    // offset.
    if (!m_fileZoneOffset || !Store().Find(key) || m_keysInZoneHere.contains(key))
        return std::nullopt;
    return m_fileZoneOffset;
}

// Leaves m_bHaveSaveData alone: the moment differs at nearly every call, and by itself it is no
// reason to write the file.
void SaveDataMgr::RecordZone() {
    Store().Set(SaveDataDefine::DS_TimeZoneData, ZoneEntryFor(DateTime::Now()));
}

} // namespace posy

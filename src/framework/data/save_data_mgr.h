#pragma once

#include "framework/data/save_data_define.h"
#include "framework/data/saved_string.h"
#include "runtime/core/context.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace posy {

/// The key of an entry that exists once for each id: "DS_ItemHaveCount10000".
inline std::string SaveKey(std::string_view name, int id) {
    return std::string(name) + std::to_string(id);
}

/// The one gateway to the save store. An entry of the wrong kind, or out of range, is rejected when it is read,
/// and from then on counts as never written.
class SaveDataMgr : public Singleton<SaveDataMgr> {
public:
    int GetIntSaveData(const std::string& key, int defaultValue, int min = 0, int max = kMaxCount);
    float GetFloatSaveData(const std::string& key, float defaultValue);
    std::string GetStringSaveData(const std::string& key, std::string_view defaultValue);

    /// Hands a string entry to `parse`. If that throws `BadSavedEntry`, the entry is rejected and `parse` runs again
    /// on the default, so it should only assign. Returns false in that case. Dates that the file holds from another
    /// time zone are read as they were written there, and the entry is saved again as the clock here shows them.
    bool Read(const std::string& key, std::string_view defaultValue, const std::function<void(SavedString&)>& parse);
    /// Ids joined by "_", or "0" for none. One id that is not known rejects the whole list.
    std::vector<int> ReadIdList(const std::string& key, const std::function<bool(int)>& isKnown);
    /// For an entry that parses but makes no sense, such as an id that no table has.
    void Reject(const std::string& key, std::string_view reason);

    void SetIntSaveData(const std::string& key, int value);
    void SetFloatSaveData(const std::string& key, float value);
    void SetStringSaveData(const std::string& key, std::string value);
    void SaveIdList(const std::string& key, const std::vector<int>& ids);

    /// Writes the store if anything changed. The first write that fails is told to the player, and so is the first
    /// that lands after it; until then every change waits in memory for the next call.
    void SaveDataToDisk();
    /// The last write before the game ends. If it fails, the player is told so again, with the file's name.
    void SaveDataOnQuit();
    /// A quit before the game is played (from its title) writes only where the file left the path, as the store's
    /// closing would, and notes what went aside for the next start to tell.
    void KeepWhatWentAsideAtAQuitBeforePlay();
    /// Writes what changed once in 30 s of play, so that a crash loses little, and once a minute while writes fail.
    void OnPlayedSecond();
    /// Notes in the save, and tells the player, what went aside: a save file that had to be moved, the logs of a crash
    /// that did not continue from the save, or what lay at the new file's name. Each is told again at every start
    /// until the player has seen its notice.
    void TellOfSetAsideFile();

    static constexpr int kSecondsBetweenWrites = 30;
    static constexpr int kSecondsBetweenRetries = 60;

private:
    template <class T> const T* Find(const std::string& key);
    /// A notice that answers the player (their quit) shows at once.
    void TellOfFailure(int headline, int text, bool answersPlayer) const;
    /// Once: finds whether the file's dates were written in another time zone than the device's now.
    void JudgeZoneOfFile();
    /// Whether `key` still holds dates of the zone in which the file was written, and the offset of that zone.
    std::optional<int> ZoneElsewhereOf(const std::string& key);
    /// Writes down, for the next start, in which zone the dates are written.
    void RecordZone();
    void NoteWhatWentAside();
    /// What forgets the note under `key`, as it is now, once its notice has been seen.
    std::function<void()> Forgets(const char* key);

    bool m_bHaveSaveData = false;
    bool m_bToldOfFailure = false;
    int m_nSecondsToWrite = kSecondsBetweenWrites;
    std::optional<std::filesystem::path> m_notedSetAside;
    std::optional<std::filesystem::path> m_notedLogsSetAside;
    std::optional<std::string> m_postedSetAside; ///< The notes told in this run.
    std::optional<std::string> m_postedLogsSetAside;
    bool m_bZoneJudged = false;
    std::optional<int> m_fileZoneOffset;                 ///< Set when the file was written in another zone.
    std::set<std::string, std::less<>> m_keysInZoneHere; ///< Since then written or read again in this zone.
};

} // namespace posy

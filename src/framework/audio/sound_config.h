/*
 * Holds the rows of the sound table, which SoundMgr walks to find clips and which can be searched
 * by sound name.
 */
#pragma once

#include "framework/audio/sound_type.h"
#include "framework/data/config_table.h"
#include "runtime/core/context.h"

#include <optional>
#include <string>

namespace posy {

struct SoundData {
    int SoundID = 0;
    int groupID = 0; ///< The `SoundType` number.
    std::string SoundName;
    std::string SoundPath;
    std::string SoundGroup;
    std::string SoundComment;

    void Read(const Fields& row) {
        row("SoundID", SoundID)("groupID", groupID)("SoundName", SoundName)("SoundPath", SoundPath);
        row("SoundGroup", SoundGroup)("SoundComment", SoundComment);
    }
};

class SoundConfigMgr : public Singleton<SoundConfigMgr> {
public:
    void SetSoundDataList(std::vector<SoundData> rows) { m_table.Assign(std::move(rows)); }
    const std::vector<SoundData>& GetSoundDataList() const { return m_table.Rows(); }
    // The first row with exactly this name wins, and no match gives an empty result. The groupID
    // becomes the SoundType as it is, so 102 gives button_dianji.
    std::optional<SoundType> FindSoundType(std::string_view name) const {
        const SoundData* row = m_table.FindIf([name](const SoundData& each) { return each.SoundName == name; });
        return row ? std::optional(static_cast<SoundType>(row->groupID)) : std::nullopt;
    }

private:
    // Indexed by groupID, not by SoundID, so Find on this table takes a SoundType number.
    ConfigTable<SoundData, &SoundData::groupID> m_table;
};

} // namespace posy

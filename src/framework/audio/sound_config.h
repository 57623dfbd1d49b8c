#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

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

private:
    ConfigTable<SoundData, &SoundData::groupID> m_table;
};

} // namespace posy

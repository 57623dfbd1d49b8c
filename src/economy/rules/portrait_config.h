#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

#include <string>

namespace posy {

/// A picture, or a frame, for the player's portrait.
struct HeadFrameData {
    int id = 0;
    std::string texture;

    void Read(const Fields& row) { row("id", id)("texture", texture); }
};
using HeadKuangData = HeadFrameData;

/// The pictures and the frames are two tables of one shape.
template <class Mgr> class PortraitConfig : public Singleton<Mgr> {
public:
    /// In table order.
    const std::vector<HeadFrameData>& GetRows() const { return m_table.Rows(); }

protected:
    ConfigTable<HeadFrameData, &HeadFrameData::id> m_table;
};

/// The pictures.
class HeadFrameConfigMgr : public PortraitConfig<HeadFrameConfigMgr> {
public:
    void SetHeadFrameDataList(std::vector<HeadFrameData> rows) { m_table.Assign(std::move(rows)); }
    const HeadFrameData* GetTextureDataListById(int id) const { return m_table.Find(id); }
};

/// The frames.
class HeadKuangConfigMgr : public PortraitConfig<HeadKuangConfigMgr> {
public:
    void SetHeadFrameDataList(std::vector<HeadKuangData> rows) { m_table.Assign(std::move(rows)); }
    const HeadKuangData* GetHeadKuangListById(int id) const { return m_table.Find(id); }
};

} // namespace posy

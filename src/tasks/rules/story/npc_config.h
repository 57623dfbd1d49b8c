#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

#include <string>

namespace posy {

/// A character.
struct NpcData {
    int ID = 0;
    std::string NameCn, NameEn;
    std::string FlowerOrder, FaceID; ///< Head pictures that stay with the row; nothing draws them.
    std::string FlowerShopOrder;     ///< The picture beside an order in the flower shop.
    int FlowerShopOrderDialog = 0;   ///< The language id of what they say there.
    /// Story portraits; "null" falls back on the ordinary one.
    std::string Ordinary, Surprised, Angry, Eyeclosed, Excited, Lovely;
    std::string SkeletonRes; ///< The figure that walks the road.
    int IsFlowerOrderNpc = 0;
    int IsVaseOrderNpc = 0;

    void Read(const Fields& row);
    const std::string& GetName() const;
    const std::string& GetNpcPlotSpriteByEmoTag(int emoTag) const;
};

class NpcConfigMgr : public Singleton<NpcConfigMgr> {
public:
    void SetNpcDataList(std::vector<NpcData> rows) { m_table.Assign(std::move(rows)); }
    const std::vector<NpcData>& GetNpcDataList() const { return m_table.Rows(); }
    std::vector<int> GetNpcIdList() const { return m_table.Ids(); }
    const NpcData* GetNpcDataInListById(int id) const { return m_table.Find(id); }

private:
    ConfigTable<NpcData, &NpcData::ID> m_table;
};

/// A few words about a character, and what they love.
struct NpcCintrData {
    int ID = 0;
    std::string NPCIntroduceZH, NPCIntroduceEN;
    std::string NPCloverZH, NPCloverEN;

    void Read(const Fields& row);
};

class NpcCintrConfigMgr : public Singleton<NpcCintrConfigMgr> {
public:
    void SetNpcCintrDataList(std::vector<NpcCintrData> rows) { m_table.Assign(std::move(rows)); }
    const NpcCintrData* GetNpcCintrDataInListById(int id) const { return m_table.Find(id); }

private:
    ConfigTable<NpcCintrData, &NpcCintrData::ID> m_table;
};

} // namespace posy

#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

namespace posy {

struct TreasureBoxData {
    int ID = 0;
    std::string Name;  ///< Carried with the row; the boxes show no name.
    int SystemID = 0;  ///< The `SystemTypeEnum` of the feature that it belongs to.
    int Condition = 0; ///< The orders to complete in one day.
    int ShowType = 0;  ///< Carried with the row; nothing reads it.
    int Gem = 0;
    int Coin = 0;
    int Exp = 0;
    int Energy = 0;
    std::vector<int> RewardItemIds;
    std::vector<int> RewardItemNums;

    void Read(const Fields& row);
};

class TreasureBoxConfigMgr : public Singleton<TreasureBoxConfigMgr> {
public:
    void SetTreasureBoxDataList(std::vector<TreasureBoxData> rows) { m_table.Assign(std::move(rows)); }
    const TreasureBoxData* GetTreasureBoxDataById(int id) const { return m_table.Find(id); }
    /// The first box of this feature that opens at exactly this count, or null.
    const TreasureBoxData* GetTreasureBoxDataBySystemIdAndCondition(int systemId, int conditionNum) const;
    /// That box's id, or 0.
    int GetTreasureBoxIdBySystemIdAndCondition(int systemId, int conditionNum) const;

private:
    ConfigTable<TreasureBoxData, &TreasureBoxData::ID> m_table;
};

} // namespace posy

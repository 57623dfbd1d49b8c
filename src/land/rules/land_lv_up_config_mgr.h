#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

namespace posy {

/// How a plot is unlocked: a row of "Config/LandLvUp".
struct LandLvUpData {
    int ID = 0;
    int DefaultLockState = 0; ///< 1: locked in a new game.
    int UnlockLv = 0;
    int UnlockCost = 0;           ///< Gold.
    int Group = 0;                ///< One speed-up prop ripens a whole group.
    int AdditionalConditions = 0; ///< The id of a task to be met first, or 0.

    void Read(const Fields& row) {
        row("ID", ID)("DefaultLockState", DefaultLockState)("UnlockLv", UnlockLv)("UnlockCost", UnlockCost);
        row("Group", Group)("AdditionalConditions", AdditionalConditions);
    }
};

class LandLvUpConfigMgr : public Singleton<LandLvUpConfigMgr> {
public:
    void SetLandLvUpDataList(std::vector<LandLvUpData> rows) { m_table.Assign(std::move(rows)); }
    const std::vector<LandLvUpData>& GetLandLvUpDataList() const { return m_table.Rows(); }
    const LandLvUpData* GetLandLvUpDataInListById(int id) const { return m_table.Find(id); }

    std::vector<int> GetGroudLandItemIds(int group) const {
        std::vector<int> landIds;
        for (const LandLvUpData& row : m_table.Rows()) {
            if (row.Group == group)
                landIds.push_back(row.ID);
        }
        return landIds;
    }

private:
    ConfigTable<LandLvUpData, &LandLvUpData::ID> m_table;
};

} // namespace posy

#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

#include <string>

namespace posy {

/// A level of the wishing well.
struct TreviFountainData {
    int ID = 0;
    std::string NameCn, NameEn;
    int BuildLv = 0;
    int MaxEnergyNum = 0; ///< Level 1 gives the cap of a new save.
    int PerGetEnergy = 0; ///< For the well's description.
    // What raising the well would ask, carried with the row; the well keeps one level.
    int NeedLv = 0, NeedToken = 0;
    std::vector<int> NeedItemIds, NeedItemNums;
    int ShopId = 0; ///< Carried with the row; nothing reads it.

    void Read(const Fields& row);
    const std::string& GetName() const;
};

class TreviFountainConfigMgr : public Singleton<TreviFountainConfigMgr> {
public:
    void SetTreviFountainDataList(std::vector<TreviFountainData> rows) { m_table.Assign(std::move(rows)); }
    const TreviFountainData* GetTreviFountainDataByLv(int lv) const { return m_table.Find(lv); }
    const TreviFountainData* GetTreviFountainDataById(int id) const {
        return m_table.FindIf([id](const TreviFountainData& row) { return row.ID == id; });
    }

private:
    ConfigTable<TreviFountainData, &TreviFountainData::BuildLv> m_table;
};

} // namespace posy

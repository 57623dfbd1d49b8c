#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

namespace posy {

/// A level of the wishing well.
struct TreviFountainData {
    int BuildLv = 0;
    int MaxEnergyNum = 0; ///< Level 1 gives the cap of a new save.
    int PerGetEnergy = 0; ///< For the well's description.

    void Read(const Fields& row);
};

class TreviFountainConfigMgr : public Singleton<TreviFountainConfigMgr> {
public:
    void SetTreviFountainDataList(std::vector<TreviFountainData> rows) { m_table.Assign(std::move(rows)); }
    const TreviFountainData* GetTreviFountainDataByLv(int lv) const { return m_table.Find(lv); }

private:
    ConfigTable<TreviFountainData, &TreviFountainData::BuildLv> m_table;
};

} // namespace posy

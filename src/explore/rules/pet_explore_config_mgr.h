#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

namespace posy {

/// Something that the pet may bring home.
struct PetExploreFind {
    static constexpr int kRateScale = 10000;

    int itemId = 0;
    int num = 0;
    int rate = 0; ///< Out of `kRateScale`.
};

/// One map for a range of player levels: a row of "Config/PetExplore".
struct PetExploreData {
    int ExploreId = 0;
    int MinLv = 1;
    int MaxLv = 100;
    int ExploreType = 0; ///< The map, 1 to 5; also the last digit of the id.
    int NeedICoin = 0;   ///< The gold that every start costs.
    int RewardExp = 0;
    std::vector<PetExploreFind> RewardVases; ///< One is found. The rates are cumulative.
    std::vector<PetExploreFind> RewardItems; ///< Each has its own chance.

    void Read(const Fields& row);
};

class PetExploreConfigMgr : public Singleton<PetExploreConfigMgr> {
public:
    void SetExploreDataList(std::vector<PetExploreData> rows) { m_table.Assign(std::move(rows)); }
    const PetExploreData* GetExploreDataById(int id) const { return m_table.Find(id); }
    /// The last row when none fits.
    const PetExploreData* GetPetExploreDataByPlayerLvAndType(int playerLv, int type) const;
    /// 0 when none fits.
    int GetPetExploreIdByPlayerLvAndType(int playerLv, int type) const;

private:
    ConfigTable<PetExploreData, &PetExploreData::ExploreId> m_table;
};

} // namespace posy

#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

namespace posy {

/// A player level: what it pays on arrival, its energy figures, and the way to the next.
struct PlayerLvUpData {
    int ID = 0;
    int PlayerLv = 0;
    int NeedExp = 0;
    int MaxEnergyNum = 0;
    int EnergyAddDisTime = 0; ///< Seconds for one energy.
    int Gem = 0;
    int Coin = 0;
    std::vector<int> RewardItemIdArr, RewardItemCountArr;
    int MaxGiftNum = 0; ///< Carried with the row; nothing reads it.

    void Read(const Fields& row);
};

class PlayerLvUpConfigMgr : public Singleton<PlayerLvUpConfigMgr> {
public:
    void SetPlayerLvUpDataList(std::vector<PlayerLvUpData> rows) { m_table.Assign(std::move(rows)); }
    const PlayerLvUpData* GetPlayerLvUpDataInListByLv(int lv) const { return m_table.Find(lv); }
    const PlayerLvUpData* GetPlayerLvUpDataInListById(int id) const {
        return m_table.FindIf([id](const PlayerLvUpData& row) { return row.ID == id; });
    }
    /// For the levels that a player can have. A gap in the table is an `AssetError`.
    const PlayerLvUpData& NeedLv(int lv) const;

private:
    ConfigTable<PlayerLvUpData, &PlayerLvUpData::PlayerLv> m_table;
};

} // namespace posy

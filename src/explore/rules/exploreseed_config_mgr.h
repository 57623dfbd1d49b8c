#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

#include <string>

namespace posy {

/// A place on the map that the teams explore: a row of "Config/Exploreseed".
struct ExploreseedData {
    // Any other reward id is a flower, whose seedlings are found.
    static constexpr int kGoldRewardId = 18001;
    static constexpr int kDiamondRewardId = 18002;

    int ID = 0;
    std::string Namech, Nameen;
    int JSLV = 0;        ///< The player level that opens it.
    int UseGoldNum = 0;  ///< The price of a run.
    int ExploreTime = 0; ///< Seconds.
    int RewardId = 0;
    int RewardCount = 0;
    std::vector<int> CanFindIdArr; ///< The flowers shown for the place.
    // Carried with the row; nothing reads them.
    int NameID = 0;
    int FlowerPer = 0, IconPer = 0, JewelPer = 0;
    std::string JewelNum;

    void Read(const Fields& row);
    const std::string& GetName() const;
};

class ExploreseedConfigMgr : public Singleton<ExploreseedConfigMgr> {
public:
    void SetExploreseedDataList(std::vector<ExploreseedData> rows) { m_table.Assign(std::move(rows)); }
    const std::vector<ExploreseedData>& GetExploreseedDataList() const { return m_table.Rows(); }
    const ExploreseedData* GetExploreseedDataByExploreseedId(int id) const { return m_table.Find(id); }

private:
    ConfigTable<ExploreseedData, &ExploreseedData::ID> m_table;
};

} // namespace posy

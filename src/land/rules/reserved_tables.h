#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

#include <fmt/core.h>

#include <string>

// Two tables that are loaded, so that their rows are checked, but that no rule uses yet.
namespace posy {

struct LandBlankData {
    static constexpr int kSpaceCount = 8;

    int ID = 0;
    std::string Name;
    int Type = 0;
    std::vector<std::vector<int>> BlankSpaceIdsArr;

    void Read(const Fields& row) {
        row("ID", ID)("Name", Name)("Type", Type);
        for (int space = 1; space <= kSpaceCount; ++space)
            BlankSpaceIdsArr.push_back(ReadIntList(row, fmt::format("BlankSpace{}", space)));
    }
};

class LandBlankConfigMgr : public Singleton<LandBlankConfigMgr> {
public:
    void SetLandBlankDataList(std::vector<LandBlankData> rows) { m_rows = std::move(rows); }

private:
    std::vector<LandBlankData> m_rows;
};

struct SpecialProduceData {
    int ID = 0;
    std::string Name;
    int Proba = 0;
    int CD = 0; ///< Milliseconds.
    int PlantTarget = 0;
    int Coin = 0;
    std::string Exp, Energy;
    std::vector<std::vector<int>> RewardItems; ///< Each an item id and a count.

    void Read(const Fields& row) {
        row("ID", ID)("Name", Name)("Proba", Proba)("CD", CD)("PlantTarget", PlantTarget);
        row("Coin", Coin)("Exp", Exp)("Energy", Energy);
        RewardItems = ReadIntTuples(row, "RewardItem", 2);
    }
};

class SpecialProduceConfigMgr : public Singleton<SpecialProduceConfigMgr> {
public:
    void SetSpecialProduceDataList(std::vector<SpecialProduceData> rows) { m_rows = std::move(rows); }

private:
    std::vector<SpecialProduceData> m_rows;
};

} // namespace posy

/*
 * Parses the rows of two config tables into structs and hands each whole list to a singleton,
 * which stores it and has no getter for it.
 */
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
        // Column names count from 1 and the lists from 0: BlankSpace1 lands at index 0,
        // BlankSpace8 at index 7. The lists are appended, so a row is read into a fresh object.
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
    int CDSec = 0;
    int PlantTarget = 0;
    int Coin = 0;
    std::string Exp, Energy;
    std::vector<int> RewardItemIds, RewardItemNums; ///< The same n-th entry of both is one reward.

    void Read(const Fields& row) {
        row("ID", ID)("Name", Name)("Proba", Proba)("CD", CD)("PlantTarget", PlantTarget);
        row("Coin", Coin)("Exp", Exp)("Energy", Energy);
        // Whole seconds, with the rest cut off: a CD of 2500 gives 2, one of 900 gives 0. CD has
        // to be read first.
        CDSec = CD / 1000;
        ReadIdsAndNumbers(row, "RewardItem", RewardItemIds, RewardItemNums);
    }
};

class SpecialProduceConfigMgr : public Singleton<SpecialProduceConfigMgr> {
public:
    void SetSpecialProduceDataList(std::vector<SpecialProduceData> rows) { m_rows = std::move(rows); }

private:
    std::vector<SpecialProduceData> m_rows;
};

} // namespace posy

/*
 * Reads the pet's maps and finds the row for a player's level and a map type, first as an id and
 * then as the row itself.
 */
#include "explore/rules/pet_explore_config_mgr.h"

namespace posy {
namespace {

std::vector<PetExploreFind> ReadFinds(const Fields& row, std::string_view column) {
    std::vector<PetExploreFind> finds;
    // The three numbers are item, count and rate; a rate of 5000 is half of the scale.
    for (const auto& entry : ReadIntTuples(row, column, 3))
        finds.push_back({.itemId = entry[0], .num = entry[1], .rate = entry[2]});
    return finds;
}

} // namespace

void PetExploreData::Read(const Fields& row) {
    row("ExploreId", ExploreId)("ExploreType", ExploreType)("NeedICoin", NeedICoin)("RewardExp", RewardExp);
    // An empty column keeps the default range of 1 to 100.
    if (const auto levels = ReadIntTuple(row, "LimitLv", 2); !levels.empty()) {
        MinLv = levels[0];
        MaxLv = levels[1];
    }
    RewardVases = ReadFinds(row, "RewardVase");
    RewardItems = ReadFinds(row, "RewardItem");
    if (RewardVases.empty())
        row.Fail("RewardVase", "needs a vase");
}

int PetExploreConfigMgr::GetPetExploreIdByPlayerLvAndType(int playerLv, int type) const {
    const PetExploreData* row = m_table.FindIf([=](const PetExploreData& each) {
        // Both ends count: with ranges 1 to 10 and 11 to 20, level 10 fits the first and 11 the
        // second.
        return each.ExploreType == type && each.MinLv <= playerLv && playerLv <= each.MaxLv;
    });
    return row ? row->ExploreId : 0;
}

const PetExploreData* PetExploreConfigMgr::GetPetExploreDataByPlayerLvAndType(int playerLv, int type) const {
    const PetExploreData* row = GetExploreDataById(GetPetExploreIdByPlayerLvAndType(playerLv, type));
    // The condition groups as (row || empty), so an empty table gives null. The last row is
    // returned whatever its type.
    return row || m_table.Rows().empty() ? row : &m_table.Rows().back();
}

} // namespace posy

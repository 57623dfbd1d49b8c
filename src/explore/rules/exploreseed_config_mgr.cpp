/*
 * Turns a row of the places table into plain fields, splitting the columns that pack several
 * numbers.
 */
#include "explore/rules/exploreseed_config_mgr.h"

#include "framework/data/language.h"

namespace posy {
namespace {

// The reads of pair[0] and pair[1] rely on Fail not returning.
std::pair<int, int> ReadIdAndAmount(const Fields& row, std::string_view column) {
    const auto pair = ReadIntTuple(row, column, 2);
    if (pair.empty())
        row.Fail(column, "needs an id and an amount");
    return {pair[0], pair[1]};
}

} // namespace

void ExploreseedData::Read(const Fields& row) {
    row("ID", ID)("Namech", Namech)("Nameen", Nameen)("JSLV", JSLV)("ExploreTime", ExploreTime);
    // Only the amount is kept: an id of 18001 with an amount of 500 gives a price of 500. The id
    // is dropped.
    UseGoldNum = ReadIdAndAmount(row, "ExploreUse").second;
    std::tie(RewardId, RewardCount) = ReadIdAndAmount(row, "IconNum");
    for (const auto& flowerId : ReadIntTuples(row, "FlowerID", 1))
        CanFindIdArr.push_back(flowerId.front());
    row("NameID", NameID)("FlowerPer", FlowerPer)("IconPer", IconPer)("JewelPer", JewelPer)("JewelNum", JewelNum);
}

const std::string& ExploreseedData::GetName() const {
    return ByLanguage(Namech, Nameen);
}

} // namespace posy

/*
 * Fills a level of the wishing well from the named columns of its row, splitting NeedItems into
 * ids and numbers, and picks the name by language.
 */
#include "economy/rules/trevi_fountain_config_mgr.h"

#include "framework/data/language.h"

namespace posy {

void TreviFountainData::Read(const Fields& row) {
    row("ID", ID)("NameCn", NameCn)("NameEn", NameEn);
    row("BuildLv", BuildLv)("MaxEnergyNum", MaxEnergyNum)("PerGetEnergy", PerGetEnergy);
    row("NeedLv", NeedLv)("NeedToken", NeedToken)("ShopId", ShopId);
    ReadIdsAndNumbers(row, "NeedItems", NeedItemIds, NeedItemNums);
}

const std::string& TreviFountainData::GetName() const {
    return ByLanguage(NameCn, NameEn);
}

} // namespace posy

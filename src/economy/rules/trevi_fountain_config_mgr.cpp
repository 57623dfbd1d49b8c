#include "economy/rules/trevi_fountain_config_mgr.h"

namespace posy {

void TreviFountainData::Read(const Fields& row) {
    row("BuildLv", BuildLv)("MaxEnergyNum", MaxEnergyNum)("PerGetEnergy", PerGetEnergy);
    SkipColumns(row, {"ID", "NameCn", "NameEn", "NeedLv", "NeedToken", "NeedItems", "ShopId"});
}

} // namespace posy

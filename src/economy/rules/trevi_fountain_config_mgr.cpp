#include "economy/rules/trevi_fountain_config_mgr.h"

#include "framework/data/language.h"

namespace posy {

void TreviFountainData::Read(const Fields& row) {
    row("ID", ID)("NameCn", NameCn)("NameEn", NameEn);
    row("BuildLv", BuildLv)("MaxEnergyNum", MaxEnergyNum)("PerGetEnergy", PerGetEnergy);
    SkipColumns(row, {"NeedLv", "NeedToken", "NeedItems", "ShopId"});
}

const std::string& TreviFountainData::GetName() const {
    return ByLanguage(NameCn, NameEn);
}

} // namespace posy

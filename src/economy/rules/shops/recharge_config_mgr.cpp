/*
 * Reads the diamond packs, picks their texts by language and derives the list of packs on sale
 * from the table.
 */
#include "economy/rules/shops/recharge_config_mgr.h"

#include "framework/data/language.h"

namespace posy {

void RechargeData::Read(const Fields& row) {
    row("ID", ID)("DoubleCn", DoubleCn)("DoubleEn", DoubleEn)("Type", Type)("IconPath", IconPath)("ImgType", ImgType);
    row("Diamonds", Diamonds)("PriceCn", PriceCn)("PriceEn", PriceEn)("StoreKey_G", StoreKey_G);
    row("Name", Name)("IsDouble", IsDouble)("StoreKey_Ios", StoreKey_Ios);
}

const std::string& RechargeData::GetPrice() const {
    return ByLanguage(PriceCn, PriceEn);
}

const std::string& RechargeData::GetDoubleDes() const {
    return ByLanguage(DoubleCn, DoubleEn);
}

// The order of this list matters: RechargeMgr keeps its first-purchase states by position in it.
// Find cannot return null here, since the ids come from the same table.
void RechargeConfigMgr::SetRechargeDataList(std::vector<RechargeData> rows) {
    m_table.Assign(std::move(rows));
    m_pAllStoreItemIds = m_table.Ids();
    std::erase_if(m_pAllStoreItemIds, [this](int id) { return m_table.Find(id)->Type != 1; });
}

} // namespace posy

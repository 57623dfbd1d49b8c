#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

#include <string>

namespace posy {

/// A pack of diamonds that is sold for money.
struct RechargeData {
    int ID = 0;
    std::string DoubleCn, DoubleEn;
    int Type = 0; ///< Only 1 is on sale.
    std::string IconPath;
    int ImgType = 0; ///< 1 for a half-width cell, 2 for a full-width one.
    int Diamonds = 0;
    std::string PriceCn, PriceEn;
    std::string StoreKey_G; ///< The product key, by which purchases are made and delivered.
    // Carried with the row; nothing reads them.
    std::string Name;
    int IsDouble = 0;
    std::string StoreKey_Ios;

    void Read(const Fields& row);
    const std::string& GetPrice() const;
    /// The badge of a pack whose first purchase is still to come.
    const std::string& GetDoubleDes() const;
};

class RechargeConfigMgr : public Singleton<RechargeConfigMgr> {
public:
    void SetRechargeDataList(std::vector<RechargeData> rows);
    const RechargeData* GetRechargeDataById(int id) const { return m_table.Find(id); }
    /// The packs on sale, in table order.
    const std::vector<int>& GetAllStoreItemIds() const { return m_pAllStoreItemIds; }

private:
    ConfigTable<RechargeData, &RechargeData::ID> m_table;
    std::vector<int> m_pAllStoreItemIds;
};

} // namespace posy

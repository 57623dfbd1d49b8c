#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

#include <string>

namespace posy {

/// One attribution event. An event without a row or a token is not sent.
struct AdjustData {
    int ID = 0;
    std::string EventNam;
    int IseventTrack = 0; ///< Not 0: it carries revenue.
    std::string Token;
    int Recharge = 0; ///< In hundredths of the currency unit.

    void Read(const Fields& row) {
        row("ID", ID)("EventNam", EventNam)("IseventTrack", IseventTrack)("Token", Token)("Recharge", Recharge);
    }
};

class AdjustConfigMgr : public Singleton<AdjustConfigMgr> {
public:
    void SetAdjustDataList(std::vector<AdjustData> rows) { m_table.Assign(std::move(rows)); }
    const AdjustData* GetAdjustDataById(int id) const { return m_table.Find(id); }

private:
    ConfigTable<AdjustData, &AdjustData::ID> m_table;
};

/// The arguments of one `SdkManger::CallKUVAndroid`.
struct KuvData {
    int ID = 0;
    int isUserAttribute = 0;
    std::string EventName;
    int isFirstUserType = 0;
    int isFirstUserTypeAdd = 0;
    std::string EvenetData;

    void Read(const Fields& row) {
        row("ID", ID)("isUserAttribute", isUserAttribute)("EventName", EventName)("EvenetData", EvenetData);
        row("isFirstUserType", isFirstUserType)("isFirstUserTypeAdd", isFirstUserTypeAdd);
    }
};

class KuvConfigMgr : public Singleton<KuvConfigMgr> {
public:
    void SetKuvDataList(std::vector<KuvData> rows) { m_table.Assign(std::move(rows)); }
    const KuvData* GetKuvDataListById(int id) const { return m_table.Find(id); }

private:
    ConfigTable<KuvData, &KuvData::ID> m_table;
};

} // namespace posy

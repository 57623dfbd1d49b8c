#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"
#include "tasks/rules/features/system_type.h"

#include <string>

namespace posy {

/// When a feature opens (its main row), or a notice of something that a coming level brings.
struct SystemOpenData {
    int ID = 0;
    std::string NameCn, NameEn;
    std::string UnlockDescCn, UnlockDescEn;
    SystemTypeEnum SystemType = SystemTypeEnum::None;
    int IsMain = 0;
    std::string SystemUI;
    int NoticeLv = 0; ///< The level at which it is announced; below 2, never.
    int UnlockLv = 0;
    int UnlockTaskId = 0;
    int UnlockTaskStatus = 0; ///< That task must be 1 taken, or 2 submitted; otherwise it does not matter.
    int ShowType = 0;         ///< Above 0: it opens through a popup.
    std::string OpenIcon, TipIcon;

    void Read(const Fields& row);
    const std::string& GetName() const;
    const std::string& GetUnlockDesc() const;
};

class SystemOpenConfigMgr : public Singleton<SystemOpenConfigMgr> {
public:
    void SetSystemOpenDataList(std::vector<SystemOpenData> rows) { m_table.Assign(std::move(rows)); }
    const std::vector<SystemOpenData>& GetSystemOpenDataList() const { return m_table.Rows(); }
    std::vector<int> GetSystemOpenDataIds() const { return m_table.Ids(); }
    const SystemOpenData* GetSystemOpenDataById(int systemId) const { return m_table.Find(systemId); }

    const SystemOpenData* GetMainSystemOpenDataBySystemType(SystemTypeEnum type) const;
    /// The row that governs each feature, in table order.
    std::vector<const SystemOpenData*> GetMainSystemOpenDataList() const;

private:
    ConfigTable<SystemOpenData, &SystemOpenData::ID> m_table;
};

} // namespace posy

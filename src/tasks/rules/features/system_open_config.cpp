/*
 * Fills the feature rows from the table and picks the one main row that governs each feature.
 */
#include "tasks/rules/features/system_open_config.h"

#include "framework/data/language.h"

namespace posy {

void SystemOpenData::Read(const Fields& row) {
    row("ID", ID)("SystemIntType", SystemType)("IsMain", IsMain)("SystemUI", SystemUI);
    row("NameCn", NameCn)("NameEn", NameEn)("UnlockDescCn", UnlockDescCn)("UnlockDescEn", UnlockDescEn);
    row("NoticeLv", NoticeLv)("UnlockLv", UnlockLv)("UnlockTaskId", UnlockTaskId)("UnlockTaskStatus", UnlockTaskStatus);
    row("ShowType", ShowType)("OpenIcon", OpenIcon)("TipIcon", TipIcon);
}

const std::string& SystemOpenData::GetName() const {
    return ByLanguage(NameCn, NameEn);
}

const std::string& SystemOpenData::GetUnlockDesc() const {
    return ByLanguage(UnlockDescCn, UnlockDescEn);
}

const SystemOpenData* SystemOpenConfigMgr::GetMainSystemOpenDataBySystemType(SystemTypeEnum type) const {
    // Null when the feature has no row with IsMain 1; callers have to expect that.
    return m_table.FindIf([type](const SystemOpenData& row) { return row.SystemType == type && row.IsMain == 1; });
}

std::vector<const SystemOpenData*> SystemOpenConfigMgr::GetMainSystemOpenDataList() const {
    return m_table.Where(
        [this](const SystemOpenData& row) { return &row == GetMainSystemOpenDataBySystemType(row.SystemType); });
}

} // namespace posy

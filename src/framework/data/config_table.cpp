#include "framework/data/config_table.h"

#include "framework/data/common_mgr.h"

namespace posy {

std::vector<int> ReadIntList(const Fields& row, std::string_view column, char separator) {
    const auto text = row.Get<std::string>(column);
    try {
        return CommonMgr::GetIntArrBySplitStr(text, separator);
    } catch (const AssetError& error) {
        row.Fail(column, error.what());
    }
}

} // namespace posy

/*
 * Runs the table-reading hook a single time and passes a table's rows to a reader.
 */
#include "framework/data/config_mgr.h"

#include "framework/app/game_hooks.h"
#include "runtime/core/log.h"
#include "runtime/core/resources.h"

namespace posy {

void ConfigMgr::ReadData() {
    // The flag is set before the hook runs, so a nested ReadData returns at once.
    if (!std::exchange(m_bHaveReadData, true))
        CallIfSet(GameHooks::Inst().readTables);
}

void ConfigMgr::ReadRows(std::string_view path, const Fields::Reader& read) {
    if (Resources::Inst().Exists(path))
        Resources::Inst().ReadRows(path, read);
    else
        LogError("Can not {} Data", path);
}

} // namespace posy

#pragma once

#include "framework/data/config_table.h"
#include "runtime/core/context.h"

#include <string>

namespace posy {

/// A place at which a task's arrow can point.
struct TaskGuideData {
    int ID = 0;
    std::string ViewName;     ///< A path under the scene's object.
    std::string WidgetName;   ///< A path under the view; "{0}" stands for a plot's number.
    int ShouldMoveCenter = 0; ///< 1: the map brings it to the centre first.
    int DirectType = 0;       ///< The arrow points 1 down, 2 up, 3 left, 4 right.

    void Read(const Fields& row) {
        row("ID", ID)("ViewName", ViewName)("WidgetName", WidgetName);
        row("ShouldMoveCenter", ShouldMoveCenter)("DirectType", DirectType);
    }
};

class TaskGuideConfigMgr : public Singleton<TaskGuideConfigMgr> {
public:
    void SetTaskGuideDataList(std::vector<TaskGuideData> rows) { m_table.Assign(std::move(rows)); }
    const TaskGuideData* GetTaskGuideDataById(int id) const { return m_table.Find(id); }

private:
    ConfigTable<TaskGuideData, &TaskGuideData::ID> m_table;
};

} // namespace posy

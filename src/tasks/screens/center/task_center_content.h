#pragma once

#include "framework/ui/pooled_list.h"
#include "tasks/rules/families/task_center_family.h"
#include "tasks/rules/features/system_type.h"
#include "tasks/screens/center/task_center_rows.h"

namespace posy {

/// The list under one tab of the task centre. It follows its family while it is shown.
class TaskCenterContent : public Widget {
public:
    void RefreshUIShow();
    void ScrollToTop() const;
    TaskCenterFamily& GetFamily() const { return m_family; }

    /// A task was paid, and its reward popup is queued.
    Signal<> claimed;

protected:
    TaskCenterContent(TaskCenterFamily& family, SystemTypeEnum feature, std::string_view rowKey)
        : m_family(family), m_eFeature(feature), m_pTaskItemArr(rowKey) {}
    virtual void Submit(TaskPtr task) const = 0;

private:
    void Bind() override;
    void RefreshRowOf(int taskIndex) const;
    void Claim(const TaskPtr& task) const;

    TaskCenterFamily& m_family;
    SystemTypeEnum m_eFeature;
    PooledList<TaskCenterRow> m_pTaskItemArr;
};

class DailyTaskContent : public TaskCenterContent {
public:
    DailyTaskContent();

private:
    void Submit(TaskPtr task) const override;
};

class DevelopTaskContent : public TaskCenterContent {
public:
    DevelopTaskContent();

private:
    void Submit(TaskPtr task) const override;
};

} // namespace posy

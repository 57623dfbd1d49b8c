#pragma once

#include "framework/ui/widget.h"
#include "tasks/rules/task_type.h"

namespace posy {

/// A task in the task centre: what it is, what it pays, and its progress, its claim button or its claimed mark.
class TaskCenterRow : public Widget {
public:
    void InitWithTaskClassItem(const TaskItemClass& task, Action onClaim);
    virtual void RefreshNeedCondition(const TaskItemClass& task) const;

protected:
    explicit TaskCenterRow(std::string_view namePrefix) : m_sNamePrefix(namePrefix) {}
    virtual void ShowProgress(const TaskItemClass& task) const = 0;

private:
    void Bind() override;

    std::string_view m_sNamePrefix;
    Action f_OnGetBtnClickCallFunc;
};

/// Counts its progress: "2/5". Its button changes only when the list is shown afresh.
class DailyTaskItemTemplate : public TaskCenterRow {
public:
    DailyTaskItemTemplate() : TaskCenterRow("DailyTaskItem") {}
    void RefreshNeedCondition(const TaskItemClass& task) const override { ShowProgress(task); }

private:
    void ShowProgress(const TaskItemClass& task) const override;
};

/// Gives its progress in percent.
class DevelopTaskItemTemplate : public TaskCenterRow {
public:
    DevelopTaskItemTemplate() : TaskCenterRow("DevelopTaskItem") {}

private:
    void ShowProgress(const TaskItemClass& task) const override;
};

} // namespace posy

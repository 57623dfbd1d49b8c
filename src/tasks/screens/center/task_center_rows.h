#pragma once

#include "framework/ui/widget.h"
#include "tasks/rules/task_type.h"

namespace posy {

/// A task in the task centre: what it is, what it pays, and its progress, its claim button or its claimed mark.
class TaskCenterRow : public Widget {
public:
    void InitWithTaskClassItem(const TaskItemClass& task, Action onClaim);
    void RefreshNeedCondition(const TaskItemClass& task) const;

protected:
    explicit TaskCenterRow(std::string_view namePrefix) : m_sNamePrefix(namePrefix) {}
    virtual void ShowProgress(const TaskItemClass& task, bool isClaimed) const = 0;
    void FillBar(int percent) const;

private:
    void Bind() override;

    std::string_view m_sNamePrefix;
    Action f_OnGetBtnClickCallFunc;
};

/// Counts its progress: "2/5".
class DailyTaskItemTemplate : public TaskCenterRow {
public:
    DailyTaskItemTemplate() : TaskCenterRow("DailyTaskItem") {}

private:
    void ShowProgress(const TaskItemClass& task, bool isClaimed) const override;
};

/// Gives its progress in percent.
class DevelopTaskItemTemplate : public TaskCenterRow {
public:
    DevelopTaskItemTemplate() : TaskCenterRow("DevelopTaskItem") {}

private:
    void ShowProgress(const TaskItemClass& task, bool isClaimed) const override;
};

} // namespace posy

/*
 * Fills a task centre tab with a pooled row for each task, and follows two signals of its family:
 * a changed list lays out all rows again, while a changed need touches only the rows with that
 * task index. A tap on a row's button comes back to Claim, which shows the reward and hands the
 * task to the subclass's Submit. The subclasses supply the family, the feature, the row type and
 * the submit call.
 */
#include "tasks/screens/center/task_center_content.h"

#include "framework/platform/ad_mgr.h"
#include "runtime/ui/grid.h"
#include "runtime/ui/scroll_view.h"
#include "tasks/rules/families/daily_task_mgr.h"
#include "tasks/rules/families/develop_task_mgr.h"
#include "tasks/rules/features/system_open_mgr.h"
#include "tasks/rules/task_item_class.h"
#include "tasks/screens/task_reward_item.h"

namespace posy {

void TaskCenterContent::Bind() {
    m_family.listChanged.Add(*this, [this] {
        // A hidden tab can skip this, because TaskCenterForm refreshes a list whenever it shows
        // it.
        if (Obj().IsActiveInTree())
            RefreshUIShow();
    });
    m_family.needChanged.Add(*this, [this](int taskIndex) {
        if (Obj().IsActiveInTree())
            RefreshRowOf(taskIndex);
    });
}

void TaskCenterContent::RefreshUIShow() {
    const std::vector<TaskPtr>& tasks = m_family.GetTaskItemClassList();
    const bool isOpen = SystemOpenMgr::Inst().IsSystemOpened(m_eFeature);
    SetShown("TextLockTip", !isOpen);
    SetShown("ScrollTaskItems", isOpen);

    auto& view = Child<ScrollView>("ScrollTaskItems");
    // The task pointer is captured by value, since the tap comes after the reference passed in
    // here has ended.
    m_pTaskItemArr.Show(view.Content(), tasks, [this](TaskCenterRow& row, const TaskPtr& task) {
        row.InitWithTaskClassItem(*task, WhileAlive(*this, [this, task] { Claim(task); }));
    });
    view.Content().Get<Grid>().Arrange();
    view.SetContentPosition(view.ContentPosition()); // The list may have grown shorter.
}

void TaskCenterContent::ScrollToTop() const {
    Child<ScrollView>("ScrollTaskItems").ScrollToStart();
}

void TaskCenterContent::RefreshRowOf(int taskIndex) const {
    const std::vector<TaskPtr>& tasks = m_family.GetTaskItemClassList();
    // Rows and tasks are paired by position, and the list may have changed since the rows were
    // laid out. The shorter one sets the limit: with 5 tasks and 3 rows, only the first 3 are
    // looked at.
    for (std::size_t i = 0; i < std::min(tasks.size(), m_pTaskItemArr.size()); ++i) {
        if (tasks[i]->GetTaskTakeIndex() == taskIndex)
            m_pTaskItemArr[i].RefreshNeedCondition(*tasks[i]);
    }
}

void TaskCenterContent::Claim(const TaskPtr& task) const {
    ShowTaskRewardPopup(*task);
    Submit(task);
    // Goes out after the popup is asked for, because the form answers by closing and queuing
    // itself again, and the reward has to come before it.
    claimed();
    ADMgr::Inst().ShowInterstitial();
}

DailyTaskContent::DailyTaskContent()
    : TaskCenterContent(DailyTaskMgr::Inst(), SystemTypeEnum::DailyTask, TypeName<DailyTaskItemTemplate>()) {}

void DailyTaskContent::Submit(TaskPtr task) const {
    DailyTaskMgr::Inst().OnDaylyTaskDoSubmit(std::move(task));
}

DevelopTaskContent::DevelopTaskContent()
    : TaskCenterContent(DevelopTaskMgr::Inst(), SystemTypeEnum::Develop, TypeName<DevelopTaskItemTemplate>()) {}

void DevelopTaskContent::Submit(TaskPtr task) const {
    DevelopTaskMgr::Inst().OnDevelopTaskDoSubmit(std::move(task));
}

} // namespace posy

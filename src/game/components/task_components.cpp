/*
 * Gives the Layouts the component types of the task screens: the main task with its conditions and
 * rewards, the branch tasks with their reward choice, and the task center with its daily and
 * development pages.
 */
#include "game/components/components.h"
#include "tasks/screens/branch/branch_reward_sel_form.h"
#include "tasks/screens/branch/favour_name.h"
#include "tasks/screens/branch/menu_btn_branch_task.h"
#include "tasks/screens/center/task_center_content.h"
#include "tasks/screens/center/task_center_form.h"
#include "tasks/screens/guide/task_guide_form.h"
#include "tasks/screens/main/main_task_info_form.h"
#include "tasks/screens/main/main_task_show.h"
#include "tasks/screens/main/obj_main_task_need_condition.h"
#include "tasks/screens/main/obj_main_task_rewards.h"
#include "tasks/screens/task_reward_item.h"

namespace posy {

void RegisterTaskComponents(Layouts& layouts) {
    layouts.Register<TaskRewardItem, MainTaskRewardItem, TaskGuideForm>();
    layouts.Register<MainTaskShow, MainTaskBtnTemplate, MainTaskInfoForm, ObjMainTaskNeedCondition,
                     MainTaskNeedItemTemplate, ObjMainTaskRewards>();
    layouts.Register<MenuBtnBranchTask, FavourName, BranchRewardSelForm, ObjBranchRewardSelItem>();
    // The contents and their item templates are separate components, so a new kind of task page
    // needs both of its types listed here and their headers included above.
    layouts.Register<TaskCenterForm, DailyTaskContent, DevelopTaskContent, DailyTaskItemTemplate,
                     DevelopTaskItemTemplate>();
}

} // namespace posy

/*
 * Runs the buttons for tasks, shop and options, and the drawer of `FoldOutMenu`. `Bind` sets what
 * is visible at that moment, and signals from the task families and the shop manager bring later
 * changes. The red dot is worked out afresh from both families each time, so its handlers need no
 * details of what changed.
 */
#include "hud/menus/obj_menu_tr.h"

#include "economy/rules/shops/base_shop_mgr.h"
#include "framework/data/language.h"
#include "framework/ui/form_mgr.h"
#include "framework/ui/toast.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/tween.h"
#include "tasks/rules/families/daily_task_mgr.h"
#include "tasks/rules/families/develop_task_mgr.h"
#include "tasks/rules/features/system_open_mgr.h"

namespace posy {
namespace {

constexpr int kTextNotOpenYet = 2018008;
constexpr int kTextTaskCenterClosed = 2018040;

bool IsOpened(SystemTypeEnum feature) {
    return SystemOpenMgr::Inst().IsSystemOpened(feature);
}

bool IsTaskCenterOpened() {
    // One open family is enough, for the button as well as for the form behind it.
    return IsOpened(SystemTypeEnum::DailyTask) || IsOpened(SystemTypeEnum::Develop);
}

void OpenTaskCenter() {
    if (IsTaskCenterOpened())
        FormMgr::Inst().ShowSecondForm(FormNames::FormName_TaskCenterForm, "1_0");
    else
        ShowToast(Tr(kTextTaskCenterClosed));
}

void OpenShop() {
    if (SystemOpenMgr::Inst().CheckOpenedOrToast(SystemTypeEnum::BaseShop, FeatureEntry::MenuButton))
        FormMgr::Inst().ShowSecondForm(FormNames::FormName_GemsShopForm, "1003_0_Menu_null");
}

/// A button that is already there only bounces.
void PopIn(Object& button) {
    // Has to be read before `Show`, which makes the button active. A hidden button grows from 0 to
    // 1.1 in 0.2 s and settles after 0.4 s in all; a visible one starts at 1 and takes 0.3 s.
    const bool wasShown = button.IsActive();
    // A bounce cut short may leave any scale, so the old tweens go first and the scale is set
    // afresh.
    KillTweens(button);
    button.SetScale(wasShown ? 1.f : 0.f);
    button.Show();
    Animate(button)
        .ScaleTo(1.1f, wasShown ? 0.1f : 0.2f, Ease::Linear)
        .ScaleTo(0.9f, 0.1f, Ease::Linear)
        .ScaleTo(1, 0.1f, Ease::Linear);
}

} // namespace

void ObjMenuTR::Bind() {
    OnClick("BtnSet", [] { FormMgr::Inst().ShowSecondForm(FormNames::FormName_GameSetForm); });
    BindTaskCenter();
    BindShop();
}

void ObjMenuTR::BindTaskCenter() {
    OnClick("BtnTaskCenter", OpenTaskCenter);
    SetShown("BtnTaskCenter", IsTaskCenterOpened());
    RefreshTaskCenterRedDotShow();
    TaskCenterFamily* const families[] = {&DailyTaskMgr::Inst(), &DevelopTaskMgr::Inst()};
    // The handlers capture only `this`, so the local array may go when the method returns.
    for (TaskCenterFamily* family : families) {
        family->listChanged.Add(*this, [this] { RefreshTaskCenterRedDotShow(); });
        family->needChanged.Add(*this, [this](int) { RefreshTaskCenterRedDotShow(); });
        family->openingShown.Add(*this, [this] { PopIn(Child("BtnTaskCenter")); });
    }
}

void ObjMenuTR::BindShop() {
    OnClick("BtnShop", OpenShop);
    SetShown("BtnShop", IsOpened(SystemTypeEnum::BaseShop));
    BaseShopMgr::Inst().opened.Add(*this, [this] { PopIn(Child("BtnShop")); });
}

void ObjMenuTR::RefreshTaskCenterRedDotShow() const {
    // A family counts only while its feature is open: a claimable task in a closed one does not
    // light the dot.
    SetShown("BtnTaskCenter/RedDot",
             (IsOpened(SystemTypeEnum::DailyTask) && DailyTaskMgr::Inst().HasClaimableTask()) ||
                 (IsOpened(SystemTypeEnum::Develop) && DevelopTaskMgr::Inst().HasClaimableTask()));
}

void FoldOutMenu::Bind() {
    OnClick("state_close/BtnOpen", [this] { Child<Animator>("").Play("BtnTR_Open"); });
    OnClick("state_open/BtnClose", [this] { Child<Animator>("").Play("BtnTR_Close"); });
    // The entries are taken from the layout, so a button added to the list there gets the toast
    // without a change here.
    for (const Object* entry : Child("state_open/ObjMenuList").Children())
        OnClick("state_open/ObjMenuList/" + entry->Name(), [] { ShowToast(Tr(kTextNotOpenYet)); });
}

} // namespace posy

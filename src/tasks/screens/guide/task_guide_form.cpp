/*
 * Lends its arrow to the target's view, shows it there for a few seconds and takes it back.
 * ShowTaskGuide schedules the whole run, and StopTaskGuide undoes it, whether called by the timer,
 * by a tap on the target or by the next guide.
 */
#include "tasks/screens/guide/task_guide_form.h"

#include "framework/app/ui_mgr.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/tween.h"
#include "runtime/ui/button.h"
#include "tasks/screens/guide/task_guide_mgr.h"

namespace posy {
namespace {

constexpr float kShowSeconds = 3;
constexpr const char* kDirectionClips[] = {"TaskGuideDownAnim", "TaskGuideUpAnim", "TaskGuideLeftAnim",
                                           "TaskGuideRightAnim"};

} // namespace

void TaskGuideForm::Bind() {
    m_pObjArrow = Child("ObjArrow");
    TaskGuideMgr::Inst().SetTaskGuideForm(*this);
}

void TaskGuideForm::ShowTaskGuide(Object& view, Object& target, bool shouldMoveCenter, int arrowDirect) {
    StopTaskGuide();
    const Vec2 point = target.WorldRect().Center();
    m_pObjArrow->SetParent(view);
    // Set after the change of parent, so that the arrow lands on the target whatever the view's
    // own offset is.
    m_pObjArrow->SetWorldPosition(point);
    float panSeconds = 0;
    if (shouldMoveCenter && UIMgr::Inst().CurSceneTag == GameSceneTag::Land) {
        // The pan's length is kept, so that the arrow appears only once the map has come to rest.
        panSeconds = UIMgr::Inst().CurBaseScene->ShowCenterPos(point);
        // Only a place that the map pans to is left by a tap on it.
        m_pTargetBtn = target.TryGet<Button>();
        if (m_pTargetBtn)
            m_pTargetBtn->clicked.Add(*this, [this] { StopTaskGuide(); });
    }

    Schedule(*this)
        .Wait(panSeconds)
        .Call([this, arrowDirect] { ShowArrow(arrowDirect); })
        .Wait(kShowSeconds)
        .Call([this] { StopTaskGuide(); });
}

void TaskGuideForm::ShowArrow(int arrowDirect) const {
    Show();
    m_pObjArrow->Show();
    // The clips are counted from 1; with any other value the arrow shows without a clip being
    // started.
    if (arrowDirect >= 1 && arrowDirect <= std::ssize(kDirectionClips))
        m_pObjArrow->Get<Animator>().Play(kDirectionClips[arrowDirect - 1]);
}

void TaskGuideForm::StopTaskGuide() {
    KillTweens(*this);
    // Takes the handler off again, so that guides to the same button do not pile up handlers on
    // it.
    if (const Ref<Button> button = std::exchange(m_pTargetBtn, {}))
        button->clicked.Remove(*this);
    m_pObjArrow->Hide();
    // Brings the arrow home, so that it does not depend on a view that may go away.
    m_pObjArrow->SetParent(Obj());
    Hide();
}

} // namespace posy

/*
 * Queues the ids of coming features and slides their notices in one at a time. A request starts
 * the show at once if no form is up; otherwise the signal that all forms have closed does. The
 * widget's own active flag tells whether a notice is running. Each animation ends by asking for
 * the next, until the queue is empty and the widget is switched off.
 */
#include "tasks/screens/features/system_advance_notice_tip.h"

#include "framework/ui/form_mgr.h"
#include "runtime/anim/tween.h"
#include "tasks/rules/features/system_open_config.h"
#include "tasks/rules/features/system_open_mgr.h"

namespace posy {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kStaySeconds = 5;

} // namespace

void SystemAdvanceNoticeTip::Bind() {
    SystemOpenMgr::Inst().advanceNoticeRequested.Add(*this, [this](int id) { ShowSystemAdvanceNotic(id); });
    FormMgr::Inst().allFormsClosed.Add(*this, [this] { OnAllFormsCloseCall(); });
}

void SystemAdvanceNoticeTip::ShowSystemAdvanceNotic(int systemId) {
    m_pShowSystemTypeList.push_back(systemId);
    if (!FormMgr::Inst().IsShowForm())
        OnAllFormsCloseCall();
}

void SystemAdvanceNoticeTip::OnAllFormsCloseCall() {
    // While a notice runs, the end of its animation picks up whatever was queued meanwhile.
    // Starting another here would replace it halfway.
    if (!Obj().IsActive())
        ShowNextNotice();
}

void SystemAdvanceNoticeTip::ShowNextNotice() {
    SetActive(!m_pShowSystemTypeList.empty());
    if (m_pShowSystemTypeList.empty())
        return;
    const SystemOpenData& row = *SystemOpenConfigMgr::Inst().GetSystemOpenDataById(m_pShowSystemTypeList.front());
    m_pShowSystemTypeList.pop_front();
    SetSprite("RawImgBg/ImgSystemTag", row.TipIcon);
    SetText("RawImgBg/TextSystemName", row.GetName());
    SetText("RawImgBg/TextSystemUnlockDesc", row.GetUnlockDesc());

    const Vec2 hidden = Child("ObjHidePos").Position();
    Child("RawImgBg").SetPosition(hidden);
    // One notice takes 0.5 + 5 + 0.5 = 6 seconds, so three in the queue take about 18.
    Animate(Child("RawImgBg"))
        .MoveTo(Child("ObjShowPos").Position(), kSlideSeconds)
        .Wait(kStaySeconds)
        .MoveTo(hidden, kSlideSeconds)
        .Call([this] { ShowNextNotice(); });
    PlaySound(SoundType::kapian_Flip);
}

} // namespace posy

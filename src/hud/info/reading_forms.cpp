/*
 * Gives the forms for reading their behavior, above all the queue of notices. A posted notice
 * makes GameNoticeForm ask FormMgr to show it; OnShow then takes one notice from Notices and fills
 * in the texts. Closing it reports the notice as seen and asks again while others wait, so they
 * appear one after another. A notice that is interrupted goes back to Notices.
 */
#include "hud/info/reading_forms.h"

#include "framework/platform/sdk_manger.h"
#include "framework/ui/notices.h"
#include "runtime/render/text.h"
#include "runtime/scene/stage.h"

namespace posy {

void GameDescForm::Bind() {
    ReadingForm::Bind();
    OnClick("ObjContent/BtnTiaoKuan", [] { SdkManger::Inst().StartTermsUse(); });
    OnClick("ObjContent/BtnYinSi", [] { SdkManger::Inst().StartPrivacyPolicy(); });
}

void GameNoticeForm::Bind() {
    ReadingForm::Bind();
    Notices::Inst().posted.Add(*this, RequestShowing);
    // Those given before the scene was there, once its forms are known.
    Stage::Inst().sceneLoaded.Add(*this, [this] {
        // Removed first, so the check runs for one scene load only.
        Stage::Inst().sceneLoaded.Remove(*this);
        RequestShowingIfAnyWait();
    });
}

void GameNoticeForm::RequestShowing(bool answersPlayer) {
    FormMgr& forms = FormMgr::Inst();
    if (answersPlayer)
        forms.ShowFormAtOnce(FormNames::FormName_GameNoticeForm);
    else
        forms.ShowUnaskedForm(FormNames::FormName_GameNoticeForm);
}

void GameNoticeForm::RequestShowingIfAnyWait() {
    if (Notices::Inst().WaitingCount() > 0)
        RequestShowing(false);
}

void GameNoticeForm::OnShow(const std::string& /*paraStr*/) {
    std::optional<Notice> next = Notices::Inst().Take();
    // Asked with nothing left to tell, it never shows.
    if (!next) {
        Close();
        return;
    }
    // Asked to show again while a notice is still open, the form returns that one to the queue and
    // shows the new one.
    if (m_shown)
        Notices::Inst().PutBack(std::move(*m_shown));
    m_shown = std::move(next);
    const NoticeTexts texts = m_shown->write();
    Child<Text>("ObjContent/Ribbon/TextTitle").Set(texts.title);
    Child<Text>("ObjContent/TextHeadline").Set(texts.headline);
    Child<Text>("ObjContent/TextNotice").Set(texts.text);
}

void GameNoticeForm::OnHide() {
    // The callback is optional, and it belongs to the notice, so it must run before the reset
    // below.
    if (m_shown && m_shown->seen)
        m_shown->seen();
    // Cleared before the next request; otherwise OnShow would put a notice already seen back in
    // the queue.
    m_shown.reset();
    RequestShowingIfAnyWait();
}

void GameNoticeForm::OnDestroyed() {
    if (m_shown)
        Notices::Inst().PutBack(std::move(*m_shown));
}

} // namespace posy

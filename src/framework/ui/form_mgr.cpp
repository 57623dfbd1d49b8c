#include "framework/ui/form_mgr.h"

#include "framework/app/game_hooks.h"
#include "runtime/anim/tween.h"
#include "runtime/scene/object.h"

namespace posy {

IDCBaseForm* FormMgr::GetForm(std::string_view formName) const {
    const auto found = m_pAllFormDic.find(formName);
    return found == m_pAllFormDic.end() ? nullptr : found->second.Get();
}

void FormMgr::ShowSecondForm(std::string_view formName, std::string paraStr) {
    // Asked for is enough: popups of the game's own wait for the next time that every form has closed.
    m_bIsShowForm = true;
    if (!GetForm(formName))
        return;
    m_pSecondFormList.push_back({m_pAllFormDic.find(formName)->second, std::move(paraStr)});
    if (!m_pCurShowSecondForm)
        ShowNextForm();
}

void FormMgr::ShowNextForm() {
    // Off the queue first: the form may request itself again, or close at once, from inside `ShowForm`.
    const Request request = std::move(m_pSecondFormList.front());
    m_pSecondFormList.pop_front();
    m_pCurShowSecondForm = request.form;
    request.form->ShowForm(request.paraStr);
}

void FormMgr::CloseSecondForm(std::string_view formName) {
    if (m_pFormShownAtOnce && m_pFormShownAtOnce->GetFormName() == formName)
        std::exchange(m_pFormShownAtOnce, nullptr)->GetFormObj().SetRaised(false);
    if (!m_pCurShowSecondForm || m_pCurShowSecondForm->GetFormName() != formName)
        return;
    m_pCurShowSecondForm = nullptr;
    if (m_pSecondFormList.empty())
        OnAllFormsClosed();
    else
        ShowNextForm();
}

void FormMgr::ShowUnaskedForm(std::string_view formName) {
    if (m_pSprogGuideForm && m_pSprogGuideForm->HoldsScreen())
        m_formsAfterGuide.emplace_back(formName);
    else
        ShowSecondForm(formName);
}

void FormMgr::ShowFormAtOnce(std::string_view formName) {
    IDCBaseForm* form = GetForm(formName);
    if (!form)
        return;
    // Last and raised until it closes, it lies over the guide's hand and the target that the guide raised.
    Object& obj = form->GetFormObj();
    obj.BringToFront();
    obj.SetRaised(true);
    m_pFormShownAtOnce = m_pAllFormDic.find(formName)->second;
    // Its close is no close of the queue's form, which `CloseSecondForm` ignores.
    form->ShowForm("");
}

void FormMgr::ShowFormsThatWaitForGuide() {
    if (m_pSprogGuideForm && m_pSprogGuideForm->HoldsScreen())
        return;
    for (const std::string& name : std::exchange(m_formsAfterGuide, {}))
        ShowSecondForm(name);
}

void FormMgr::ClearSecondForms() {
    m_formsAfterGuide.clear();
    m_pSecondFormList.clear();
    m_pCurShowSecondForm = nullptr;
    m_pFormShownAtOnce = nullptr;
    // The forms went with their scene and no close will come, so nothing may go on waiting for one.
    m_bIsShowForm = false;
}

void FormMgr::OnAllFormsClosed() {
    m_bIsShowForm = false;
    if (m_nSprogGuideShowGuideId > 0)
        ShowSprogGuideForm(m_nSprogGuideShowGuideId);
    allFormsClosed();
}

void FormMgr::ShowSprogGuideForm(int guideId) {
    if (!m_pSprogGuideForm)
        return;
    const auto& waitsForForms = GameHooks::Inst().guideWaitsForForms;
    if (m_bIsShowForm && waitsForForms && waitsForForms(guideId)) {
        m_pSprogGuideForm->HideForm();
        m_nSprogGuideShowGuideId = guideId;
    } else {
        m_nSprogGuideShowGuideId = 0;
        m_pSprogGuideForm->ShowForm(guideId);
    }
    ShowFormsThatWaitForGuide();
}

void FormMgr::CloseSprogGuideForm() {
    if (m_pSprogGuideForm)
        m_pSprogGuideForm->HideForm();
    ShowFormsThatWaitForGuide();
}

void FormMgr::StopCurSprogGuide() const {
    if (m_pSprogGuideForm)
        m_pSprogGuideForm->StopCurSprogGuide();
}

void FormMgr::ShowFormOpenAnim(Object& content, Action afterShow) {
    KillTweens(content);
    content.SetScale({1, 0.01f});
    content.Show();
    Animate(content)
        .ScaleTo(1, 0.14f, Ease::Linear)
        .ScaleTo({0.9f, 1.05f}, 0.04f, Ease::Linear)
        .ScaleTo({1.01f, 0.97f}, 0.1f, Ease::Linear)
        .ScaleTo({0.99f, 1.01f}, 0.14f, Ease::Linear)
        .ScaleTo(1, 0.05f, Ease::Linear)
        .Call(std::move(afterShow));
}

void FormMgr::ShowFormCloseAnim(Object& content, Action afterHide) {
    KillTweens(content);
    content.SetScale(1);
    Animate(content)
        .ScaleTo(0.63f, 0.15f, Ease::Linear)
        .ScaleTo(0.36f, 0.05f, Ease::Linear)
        .ScaleTo(0, 0.05f, Ease::Linear)
        .Call(std::move(afterHide));
}

} // namespace posy

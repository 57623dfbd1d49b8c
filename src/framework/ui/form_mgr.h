#pragma once

#include "framework/ui/form_names.h"
#include "runtime/core/context.h"
#include "runtime/core/signal.h"
#include "runtime/core/strings.h"

#include <deque>
#include <string>
#include <vector>

namespace posy {

class Object;

/// A popup form.
class IDCBaseForm {
public:
    virtual ~IDCBaseForm() = default;
    virtual std::string_view GetFormName() const = 0;
    virtual Object& GetFormObj() const = 0;
    virtual void ShowForm(const std::string& paraStr) = 0;
};

/// The newbie guide's form, which lies over the others and takes no place in their queue.
class IDSprogGuideForm {
public:
    virtual ~IDSprogGuideForm() = default;
    virtual void ShowForm(int guideId) = 0;
    virtual void HideForm() = 0;
    virtual void StopCurSprogGuide() = 0;
    /// A strong step is under way: only what it points at can be tapped, and the forms that it opens must come next.
    virtual bool HoldsScreen() const = 0;
};

/// Shows the forms one at a time, in the order in which they were requested.
class FormMgr : public Singleton<FormMgr> {
public:
    void AddForm(Ref<IDCBaseForm> form) { m_pAllFormDic[std::string(form->GetFormName())] = form; }
    IDCBaseForm* GetForm(std::string_view formName) const;
    void ClearFormDic() { m_pAllFormDic.clear(); }

    /// Shows the form, or queues it behind the one showing. A name that is not registered shows nothing, but counts as
    /// a form asked for until every form has closed.
    void ShowSecondForm(std::string_view formName, std::string paraStr = "");
    /// A form reports that it has closed. Ignored unless it is the one showing.
    void CloseSecondForm(std::string_view formName);
    /// For a form that the game opens of its own accord, such as a notice. It waits while a strong guide step holds
    /// the screen, where it would lie under the step and keep back the forms that the step opens.
    void ShowUnaskedForm(std::string_view formName);
    /// For a form that answers what the player has just done, such as why the window stays open after a quit. It
    /// shows now, in front of any form and guide step, and outside the queue, whose form keeps its place.
    void ShowFormAtOnce(std::string_view formName);
    /// Forgets the showing form, the queue and the forms that wait for the guide, and tells nobody. No form counts as
    /// showing afterwards.
    void ClearSecondForms();
    IDCBaseForm* GetCurShowSecondForm() const { return m_pCurShowSecondForm.Get(); }
    bool IsShowForm() const { return m_bIsShowForm; }

    void SetSprogGuideForm(Ref<IDSprogGuideForm> form) { m_pSprogGuideForm = form; }
    IDSprogGuideForm* GetSprogGuideForm() const { return m_pSprogGuideForm.Get(); }
    /// Shows a guide step, or holds it back until the forms have closed. Without a guide form it does nothing.
    void ShowSprogGuideForm(int guideId);
    void CloseSprogGuideForm();
    void StopCurSprogGuide() const;
    /// The step that is held back, or 0.
    int GetWaitingSprogGuideId() const { return m_nSprogGuideShowGuideId; }
    void DropWaitingSprogGuide() { m_nSprogGuideShowGuideId = 0; }

    static void ShowFormOpenAnim(Object& content, Action afterShow);
    static void ShowFormCloseAnim(Object& content, Action afterHide);

    /// The last form has closed, and a guide step that was held back has been shown.
    Signal<> allFormsClosed;

private:
    struct Request {
        Ref<IDCBaseForm> form;
        std::string paraStr;
    };

    void ShowNextForm();
    void OnAllFormsClosed();
    void ShowFormsThatWaitForGuide();

    NameMap<Ref<IDCBaseForm>> m_pAllFormDic;
    std::deque<Request> m_pSecondFormList;
    Ref<IDCBaseForm> m_pCurShowSecondForm;
    Ref<IDCBaseForm> m_pFormShownAtOnce;
    bool m_bIsShowForm = false;
    Ref<IDSprogGuideForm> m_pSprogGuideForm;
    int m_nSprogGuideShowGuideId = 0;
    std::vector<std::string> m_formsAfterGuide;
};

} // namespace posy

/*
 * Switches between two task lists and keeps their tabs and red dots up to date. The shown tab is
 * held in m_nShowType: OnShow sets it from the parameter, a tab's button changes it, and
 * RefreshUIShow draws from it. A claim in either list closes the form and asks for it again at the
 * same tab.
 */
#include "tasks/screens/center/task_center_form.h"

#include "framework/data/common_mgr.h"
#include "framework/data/language.h"
#include "framework/ui/toast.h"
#include "runtime/ui/button.h"
#include "tasks/screens/center/task_center_content.h"

namespace posy {
namespace {

constexpr int kNotOpenText = 2018040;

} // namespace

void TaskCenterForm::Bind() {
    BindTab(Daily);
    BindTab(Develop);
    OnClick("ObjContent/TypeSelObj/BtnTimerTask", [] { ShowToast(Tr(kNotOpenText)); });
    CloseOnClick("ObjContent/BtnExit");
}

void TaskCenterForm::BindTab(Tab tab) {
    TabPart("Btn", tab).Get<Button>().clicked.Add(*this, [this, tab] {
        m_nShowType = tab;
        RefreshUIShow();
    });
    TaskCenterContent& content = ContentOf(tab);
    // A claim among the milestones reopens the form with "2_1": the 2 picks the tab again, and the
    // 1 tells OnShow to leave its scroll position alone.
    content.claimed.Add(*this, [this, tab] {
        Close();
        FormMgr::Inst().ShowSecondForm(GetFormName(), fmt::format("{}_1", static_cast<int>(tab)));
    });
    // The open parameter list lets one lambda serve both signals, of which needChanged passes a
    // task index and listChanged nothing.
    const auto refreshDots = [this, tab](auto...) {
        if (IsOpen())
            RefreshRedDots(tab);
    };
    content.GetFamily().listChanged.Add(*this, refreshDots);
    content.GetFamily().needChanged.Add(*this, refreshDots);
}

void TaskCenterForm::OnShow(const std::string& paraStr) {
    std::vector<int> para = CommonMgr::GetIntArrBySplitStr(paraStr, '_');
    // Pads missing numbers with 0, so "2" means the milestones on a fresh opening. A first number
    // other than 2 falls back to the daily list.
    para.resize(2);
    m_nShowType = para[0] == Develop ? Develop : Daily;
    const bool isBack = para[1] != 0;
    // A return keeps the shown tab where it was. The milestones are laid out afresh, from the top, whenever they are
    // first picked after an opening; the daily list is where it was when it is picked.
    if (!isBack)
        ContentOf(m_nShowType).ScrollToTop();
    if (m_nShowType != Develop)
        ContentOf(Develop).ScrollToTop();
}

void TaskCenterForm::RefreshUIShow() {
    for (const Tab tab : {Daily, Develop}) {
        TabPart("Btn", tab).SetActive(tab != m_nShowType);
        TabPart("Img", tab).SetActive(tab == m_nShowType);
        ContentOf(tab).SetActive(tab == m_nShowType);
        RefreshRedDots(tab);
    }
    // Only the shown list is filled. The other one waits until its tab is picked, which comes
    // through here again.
    ContentOf(m_nShowType).RefreshUIShow();
}

void TaskCenterForm::RefreshRedDots(Tab tab) const {
    // The button and the selected look each have a dot of their own, so both are set and the right
    // one shows after a switch.
    for (const char* kind : {"Btn", "Img"})
        TabPart(kind, tab).Child("ImgTagRedDot").SetActive(ContentOf(tab).GetFamily().HasClaimableTask());
}

TaskCenterContent& TaskCenterForm::ContentOf(Tab tab) const {
    return Child<TaskCenterContent>(tab == Daily ? "ObjContent/ObjDailyTaskContent"
                                                 : "ObjContent/ObjDevelopTaskContent");
}

Object& TaskCenterForm::TabPart(std::string_view kind, Tab tab) const {
    return Child(fmt::format("ObjContent/TypeSelObj/{}{}", kind, tab == Daily ? "DailyTask" : "DevelopTask"));
}

} // namespace posy

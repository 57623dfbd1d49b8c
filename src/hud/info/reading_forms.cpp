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
        Stage::Inst().sceneLoaded.Remove(*this);
        for (std::size_t waiting = Notices::Inst().WaitingCount(); waiting > 0; --waiting)
            RequestShowing();
    });
}

void GameNoticeForm::RequestShowing() {
    FormMgr::Inst().ShowUnaskedForm(FormNames::FormName_GameNoticeForm);
}

void GameNoticeForm::OnShow(const std::string& /*paraStr*/) {
    const auto notice = Notices::Inst().Take();
    if (!notice)
        return;
    Child<Text>("ObjContent/Ribbon/TextTitle").Set(notice->title);
    Child<Text>("ObjContent/TextHeadline").Set(notice->headline);
    Child<Text>("ObjContent/TextNotice").Set(notice->text);
}

} // namespace posy

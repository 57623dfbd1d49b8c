#include "hud/info/reading_forms.h"

#include "framework/platform/sdk_manger.h"

namespace posy {

void GameDescForm::Bind() {
    ReadingForm::Bind();
    OnClick("ObjContent/BtnTiaoKuan", [] { SdkManger::Inst().StartTermsUse(); });
    OnClick("ObjContent/BtnYinSi", [] { SdkManger::Inst().StartPrivacyPolicy(); });
}

} // namespace posy
